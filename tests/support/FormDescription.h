// The main form's description, Unit1.form, as the tests read it to compare the window with it:
// a control's object, a property's number, text or colour. The file comes from the build
// (REBUS_FORM_FILE).
#pragma once

#include "FormClasses.h"
#include "FormFile.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>

#include <string>

class FormDescription
{
public:
    FormDescription() : m_form(formgen::readForm(REBUS_FORM_FILE)) {}

    const formgen::Object *object(const QString &name) const
    {
        return find(*m_form.root, name.toStdString());
    }
    // The name of the object that holds the named one; empty for the form and unknown names.
    QString parentOf(const QString &name) const
    {
        const formgen::Object *parent = findParent(*m_form.root, name.toStdString());
        return parent ? QString::fromStdString(parent->name) : QString();
    }
    // A property's number, or `otherwise` where the object does not set it.
    int number(const QString &name, const char *key, int otherwise = 0) const
    {
        const formgen::Property *p = property(name, key);
        return p && p->value.kind == formgen::Value::Number ? int(p->value.number) : otherwise;
    }
    QString text(const QString &name, const char *key) const
    {
        const formgen::Property *p = property(name, key);
        return p ? QString::fromStdString(p->value.text) : QString();
    }
    // The names of a set, such as Font.Style's.
    QStringList names(const QString &name, const char *key) const
    {
        QStringList result;
        if (const formgen::Property *p = property(name, key)) {
            for (const std::string &n : p->value.names)
                result.append(QString::fromStdString(n));
        }
        return result;
    }
    // Left, Top, Width, Height.
    QRect bounds(const QString &name) const
    {
        return QRect(number(name, "Left"), number(name, "Top"), number(name, "Width"),
                     number(name, "Height"));
    }
    // Font.Color; invalid where the object sets none.
    QColor fontColour(const QString &name) const
    {
        formgen::Rgb rgb{};
        const formgen::Property *p = property(name, "Font.Color");
        if (!p || !formgen::colourByName(p->value.text, &rgb))
            return QColor();
        return QColor(rgb.red, rgb.green, rgb.blue);
    }

private:
    const formgen::Property *property(const QString &name, const char *key) const
    {
        const formgen::Object *o = object(name);
        return o ? o->find(key) : nullptr;
    }
    static const formgen::Object *find(const formgen::Object &o, const std::string &name)
    {
        if (o.name == name)
            return &o;
        for (const auto &child : o.children) {
            if (const formgen::Object *found = find(*child, name))
                return found;
        }
        return nullptr;
    }
    static const formgen::Object *findParent(const formgen::Object &o, const std::string &name)
    {
        for (const auto &child : o.children) {
            if (child->name == name)
                return &o;
            if (const formgen::Object *found = findParent(*child, name))
                return found;
        }
        return nullptr;
    }

    formgen::Form m_form;
};
