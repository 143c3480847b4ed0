// The buttons. TButton is the system's push button, its caption in the face, size and style of
// its font and in the system's button-text colour. TBitBtn is drawn here in the classic raised
// look, its caption centred in its font's colour: a frame in the window-frame colour and a
// dotted focus rectangle 4 pixels inside while focused; held down, a flat face with a shadow
// border and the caption one pixel right and down. A double click counts as two clicks.
#pragma once

#include "TWinControl.h"

#include <string>

class TButton : public TWinControl {
public:
    explicit TButton(TWinControl *parent);

    const std::u16string &Caption() const { return m_caption; }
    void SetCaption(std::u16string_view caption);

    TNotifyEvent OnClick;

protected:
    TButton(TWinControl *parent, DWORD style);
    LRESULT notified(UINT message, WPARAM wParam, LPARAM lParam, bool &handled) override;

    std::u16string m_caption;
};

class TBitBtn : public TButton {
public:
    explicit TBitBtn(TWinControl *parent);

protected:
    LRESULT notified(UINT message, WPARAM wParam, LPARAM lParam, bool &handled) override;

private:
    void draw(const DRAWITEMSTRUCT &item) const;
};
