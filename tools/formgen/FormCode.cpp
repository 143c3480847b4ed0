#include "FormCode.h"

#include "FormClasses.h"

#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace formgen {

namespace {

std::string literal(const std::string &utf8)
{
    std::string result = "u\"";
    for (const char c : utf8) {
        if (c == '"' || c == '\\')
            result += '\\';
        result += c;
    }
    return result + '"';
}

class Writer
{
public:
    explicit Writer(const Form &form)
        : m_form(form), m_className(form.root->className)
    {
    }

    std::string run(const std::string &header)
    {
        const Object &root = *m_form.root;
        if (root.className.size() < 2 || root.className[0] != 'T')
            fail(root.line, "the form's class must be named T...: " + root.className);
        if (controlClass(root.className))
            fail(root.line, "the form's class " + root.className + " is a control's class");
        m_out << "// Made by formgen from " << m_form.file << "; edit that file, not this one.\n"
              << "#include \"" << header << "\"\n\n"
              << m_className << "::" << m_className << "()\n{\n";
        object(root, formClass(), "");
        statement(root.line, "Loaded();");
        m_out << "}\n";
        return m_out.str();
    }

private:
    [[noreturn]] void fail(int line, const std::string &message) const
    {
        throw FormError(m_form.file, line, message);
    }

    void statement(int line, const std::string &code)
    {
        m_out << "#line " << line << " \"" << m_form.file << "\"\n    " << code << "\n";
    }

    void object(const Object &o, const ClassInfo &info, const std::string &target)
    {
        if (!m_names.insert(o.name).second)
            fail(o.line, "a second object named " + o.name);
        statement(o.line, target + "SetName(" + literal(o.name) + ");");
        std::vector<std::function<void()>> afterChildren;
        bool boundsDone = false;
        bool fontDone = false;
        for (const Property &p : o.properties) {
            const PropertyInfo *ps = info.find(p.key);
            if (!ps)
                fail(p.line, o.name + ": " + info.name + " has no property " + p.key);
            switch (ps->kind) {
            case Kind::Number:
                statement(p.line, target + ps->setter + "(" + number(p) + ");");
                break;
            case Kind::Text:
                statement(p.line, target + ps->setter + "(" + literal(text(p)) + ");");
                break;
            case Kind::Picture:
                statement(p.line, target + ps->setter + "(" +
                                      literal(name(p, "the name of a picture")) + ");");
                break;
            case Kind::Choice:
                statement(p.line, target + ps->setter + "(TForm::" + choice(p, *ps) + ");");
                break;
            case Kind::Bounds:
                if (!boundsDone)
                    statement(p.line, target + "SetBounds(" + boundsOf(o) + ");");
                boundsDone = true;
                break;
            case Kind::Font:
                if (!fontDone)
                    statement(p.line, target + "SetFont(" + fontOf(o) + ");");
                fontDone = true;
                break;
            case Kind::Event:
                statement(p.line, target + ps->setter + " = bindEvent(this, &" + m_className +
                                      "::" + handler(p) + ");");
                break;
            case Kind::Page:
                afterChildren.push_back([this, &o, &p, ps, target] {
                    statement(p.line, target + ps->setter + "(" + pageOf(o, p) + ");");
                });
                break;
            }
        }
        const std::string parent = target.empty() ? "this" : o.name;
        for (const auto &child : o.children) {
            const ClassInfo *childInfo = controlClass(child->className);
            if (!childInfo)
                fail(child->line, child->name + ": no such class of control: " + child->className);
            if (!childInfo->parent.empty() && childInfo->parent != info.name)
                fail(child->line, child->name + ": a " + childInfo->name + " belongs in a " +
                                      childInfo->parent);
            if (info.name == "TPageControl" && childInfo->name != "TTabSheet")
                fail(child->line, child->name + ": a TPageControl holds only TTabSheet pages");
            statement(child->line,
                      child->name + " = new " + child->className + "(" + parent + ");");
            object(*child, *childInfo, child->name + "->");
        }
        for (const auto &step : afterChildren)
            step();
    }

    std::string number(const Property &p) const
    {
        if (p.value.kind != Value::Number)
            fail(p.line, p.key + " takes a whole number");
        return std::to_string(p.value.number);
    }
    const std::string &text(const Property &p) const
    {
        if (p.value.kind != Value::Text)
            fail(p.line, p.key + " takes a \"text\"");
        return p.value.text;
    }
    const std::string &name(const Property &p, const char *what) const
    {
        if (p.value.kind != Value::Name)
            fail(p.line, p.key + " takes " + what);
        return p.value.text;
    }
    const std::string &choice(const Property &p, const PropertyInfo &info) const
    {
        const std::string &value = name(p, "a name");
        std::string known;
        for (const std::string &c : info.choices) {
            if (c == value)
                return value;
            known += (known.empty() ? "" : ", ") + c;
        }
        fail(p.line, p.key + " is one of " + known + ", not " + value);
    }
    const std::string &handler(const Property &p) const
    {
        return name(p, "the name of a handler method");
    }

    std::string boundsOf(const Object &o) const
    {
        std::string result;
        for (const char *key : {"Left", "Top", "Width", "Height"}) {
            const Property *p = o.find(key);
            if (!p)
                fail(o.line, o.name + ": Left, Top, Width and Height go together; " + key +
                                 " is missing");
            result += (result.empty() ? "" : ", ") + number(*p);
        }
        return result;
    }

    std::string fontOf(const Object &o) const
    {
        std::string fields;
        const auto add = [&fields](const std::string &field) {
            fields += (fields.empty() ? "" : ", ") + field;
        };
        if (const Property *p = o.find("Font.Name"))
            add(".Name = " + literal(text(*p)));
        if (const Property *p = o.find("Font.Height"))
            add(".Height = " + number(*p));
        if (const Property *p = o.find("Font.Color")) {
            Rgb rgb{};
            if (!colourByName(name(*p, "a colour's name, such as clNavy"), &rgb))
                fail(p->line, "no such colour: " + p->value.text);
            add(".Color = TRgb{" + std::to_string(rgb.red) + ", " + std::to_string(rgb.green) +
                ", " + std::to_string(rgb.blue) + "}");
        }
        if (const Property *p = o.find("Font.Style")) {
            if (p->value.kind != Value::Set)
                fail(p->line, "Font.Style takes a set, such as [fsBold, fsItalic]");
            std::string styles;
            for (const std::string &style : p->value.names) {
                if (!isFontStyle(style))
                    fail(p->line, "no such font style: " + style);
                styles += (styles.empty() ? "" : " | ") + style;
            }
            add(".Style = " + (styles.empty() ? std::string("0") : styles));
        }
        return "{" + fields + "}";
    }

    std::string pageOf(const Object &o, const Property &p) const
    {
        const std::string &page = name(p, "the name of one of its pages");
        for (const auto &child : o.children) {
            if (child->name == page)
                return page;
        }
        fail(p.line, p.key + ": " + page + " is not a page of " + o.name);
    }

    const Form &m_form;
    std::string m_className;
    std::set<std::string> m_names;
    std::ostringstream m_out;
};

const Object *findObject(const Object &o, const std::string &name)
{
    if (o.name == name)
        return &o;
    for (const auto &child : o.children) {
        if (const Object *found = findObject(*child, name))
            return found;
    }
    return nullptr;
}

// The parameters of a handler of the event, as the classes' event types have them.
const char *handlerParameters(const std::string &event)
{
    if (event == "OnMouseDown" || event == "OnMouseUp")
        return "TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y";
    if (event == "OnMouseMove")
        return "TObject *Sender, TShiftState Shift, int X, int Y";
    return "TObject *Sender";
}

class MembersWriter
{
public:
    explicit MembersWriter(const Form &form) : m_form(form) {}

    std::string run()
    {
        m_out << "// Made by formgen from " << m_form.file << "; edit that file, not this one.\n"
              << "// The members of " << m_form.root->className
              << " that its form names, included in the body of the class.\n";
        handlers(*m_form.root);
        fields(*m_form.root);
        m_out << "\n";
        for (const std::string &name : m_order)
            m_out << "    void " << name << "(" << m_declared[name] << ");\n";
        return m_out.str();
    }

private:
    void fields(const Object &o)
    {
        for (const auto &child : o.children) {
            m_out << "    " << child->className << " *" << child->name << " = nullptr;\n";
            fields(*child);
        }
    }

    void handlers(const Object &o)
    {
        for (const Property &p : o.properties) {
            if (!p.key.starts_with("On") || p.value.kind != Value::Name)
                continue;
            const std::string parameters = handlerParameters(p.key);
            const auto [known, added] = m_declared.emplace(p.value.text, parameters);
            if (added)
                m_order.push_back(p.value.text);
            else if (known->second != parameters)
                throw FormError(m_form.file, p.line,
                                p.value.text + " handles events of two kinds");
        }
        for (const auto &child : o.children)
            handlers(*child);
    }

    const Form &m_form;
    std::map<std::string, std::string> m_declared; // handler: its parameters
    std::vector<std::string> m_order;
    std::ostringstream m_out;
};

} // namespace

std::string membersCode(const Form &form)
{
    return MembersWriter(form).run();
}

std::string formCode(const Form &form, const std::string &header)
{
    return Writer(form).run(header);
}

std::string propertyText(const Form &form, const std::string &objectName, const std::string &key)
{
    const Object *o = findObject(*form.root, objectName);
    if (const std::size_t slash = objectName.find('/'); slash != std::string::npos) {
        // PARENT/CLASS: the one control of that class directly in PARENT.
        const Object *parent = findObject(*form.root, objectName.substr(0, slash));
        const std::string className = objectName.substr(slash + 1);
        for (std::size_t i = 0; parent && i < parent->children.size(); ++i) {
            const Object &child = *parent->children[i];
            if (child.className != className)
                continue;
            if (o)
                throw FormError(form.file, child.line, objectName + " names more than one control");
            o = &child;
        }
    }
    if (!o)
        throw FormError(form.file, 0, "no object named " + objectName);
    const Property *p = o->find(key);
    if (!p)
        throw FormError(form.file, o->line, objectName + " sets no " + key);
    switch (p->value.kind) {
    case Value::Number:
        return std::to_string(p->value.number);
    case Value::Text:
        return p->value.text;
    case Value::Name: {
        Rgb rgb{};
        if (key.ends_with("Color") && colourByName(p->value.text, &rgb))
            return "rgb(" + std::to_string(rgb.red) + "," + std::to_string(rgb.green) + "," +
                   std::to_string(rgb.blue) + ")";
        return p->value.text;
    }
    case Value::Set: {
        std::string result;
        for (const std::string &n : p->value.names)
            result += (result.empty() ? "" : ",") + n;
        return result;
    }
    }
    return {};
}

} // namespace formgen
