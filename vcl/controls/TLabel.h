// A one-line text label that sizes itself to its text: exactly as wide as the text (one space
// wide while empty) and one line of its font high, its top-left corner staying where it is.
// It takes no focus and lets the mouse through to what lies beneath.
#pragma once

#include "TControl.h"

#include <QString>
#include <QWidget>

class TLabel : public TControl<QWidget, QPalette::WindowText>
{
    Q_OBJECT

public:
    explicit TLabel(QWidget *parent = nullptr);

    String Caption() const { return fromQString(m_caption); }
    void SetCaption(const String &caption) { SetCaption(toQString(caption)); }
    void SetCaption(const QString &caption);
    QString caption() const { return m_caption; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitToText();

    QString m_caption;
};
