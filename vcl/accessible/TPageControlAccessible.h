// A TPageControl to accessibility clients: a page tab list whose children are its page tabs,
// one for each page button, named by the page's caption and selected while that page shows.
// Each page tab holds its page's panel (the TTabSheet) and has a press action, which does what
// a click on the page button does.
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

class TPageControl;
class TTabSheet;

class TPageControlAccessible : public QAccessibleWidget
{
public:
    explicit TPageControlAccessible(TPageControl *control);
    ~TPageControlAccessible() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

private:
    TPageControl *control() const;

    // The page tabs, made when first asked for; Qt's registry owns them until we delete them.
    mutable QHash<const TTabSheet *, QAccessible::Id> m_tabs;
};

class TPageTabAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    TPageTabAccessible(TPageControl *control, TTabSheet *page);

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;

    QAccessibleInterface *parent() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    int index() const;

    QPointer<TPageControl> m_control;
    QPointer<TTabSheet> m_page;
};
