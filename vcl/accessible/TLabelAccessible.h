// A TLabel to accessibility clients: a label whose name is its caption. The label tells them
// when its caption changes, so that a screen reader reads a new verdict out as it appears.
#pragma once

#include <QAccessibleWidget>

class TLabel;

class TLabelAccessible : public QAccessibleWidget
{
public:
    explicit TLabelAccessible(TLabel *label);

    QString text(QAccessible::Text t) const override;
};
