// Types text letter by letter, as a keyboard would: one key event per letter carrying it as its
// text (QTest's own key clicks take Latin letters only).
#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

inline void typeText(QWidget *widget, const QString &text)
{
    for (QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(letter), Qt::NoModifier);
}
