#include "ClassicLook.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

QPalette ClassicLook::palette()
{
    QPalette p;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        p.setColor(group, QPalette::Window, QColor(clBtnFace));
        p.setColor(group, QPalette::WindowText, QColor(disabled ? clGrayText : clWindowText));
        p.setColor(group, QPalette::Base, QColor(disabled ? clBtnFace : clWindow));
        p.setColor(group, QPalette::AlternateBase, QColor(clBtnFace));
        p.setColor(group, QPalette::Text, QColor(disabled ? clGrayText : clWindowText));
        p.setColor(group, QPalette::PlaceholderText, QColor(clGrayText));
        p.setColor(group, QPalette::Button, QColor(clBtnFace));
        p.setColor(group, QPalette::ButtonText, QColor(disabled ? clGrayText : clBtnText));
        p.setColor(group, QPalette::BrightText, QColor(clBtnHighlight));
        p.setColor(group, QPalette::Light, QColor(clBtnHighlight));
        p.setColor(group, QPalette::Midlight, QColor(cl3DLight));
        p.setColor(group, QPalette::Mid, QColor(0xffa0a0a0));
        p.setColor(group, QPalette::Dark, QColor(clBtnShadow));
        p.setColor(group, QPalette::Shadow, QColor(cl3DDkShadow));
        p.setColor(group, QPalette::Highlight, QColor(clHighlight));
        p.setColor(group, QPalette::HighlightedText, QColor(clHighlightText));
        p.setColor(group, QPalette::ToolTipBase, QColor(clInfoBk));
        p.setColor(group, QPalette::ToolTipText, QColor(clInfoText));
        p.setColor(group, QPalette::Link, QColor(0xff0000ff));
        p.setColor(group, QPalette::LinkVisited, QColor(0xff800080));
    }
    return p;
}

void ClassicLook::apply(QApplication &app)
{
    app.setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    app.setPalette(palette());
}
