// A TImage to accessibility clients, by what it is for:
// - a picture that does something when clicked is a push button, named by its accessibleName
//   (the form description says what it does), whose press action runs the click's handler;
// - a picture on a page is a graphic named by the page's caption, and nothing describes it
//   further: its description would give the puzzle away;
// - any other picture is decoration, with no role, and containers leave it out.
#pragma once

#include <QAccessibleWidget>

class TImage;
class TTabSheet;

class TImageAccessible : public QAccessibleWidget
{
public:
    explicit TImageAccessible(TImage *image);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    TImage *image() const;
    const TTabSheet *page() const;
};
