// One line of text in the control's font and colour on its parent's surface; as wide as its text
// (one blank while it is empty), its left edge fixed.
#pragma once

#include "Graphics.h"
#include "TControl.h"

#include <string>

class TLabel : public TGraphicControl {
public:
    explicit TLabel(TWinControl *parent) : TGraphicControl(parent) {}
    ~TLabel() override;

    const std::u16string &Caption() const { return m_caption; }
    void SetCaption(std::u16string_view caption);
    // What `font` leaves out is the parent's.
    void SetFont(const TFont &font);
    const TFont &font() const { return m_font; }

    void paint(HDC dc) override;
    void scaleBy(int m, int d) override;

private:
    void fit();

    std::u16string m_caption;
    TFont m_font;
    HFONT m_fontHandle = nullptr;
};
