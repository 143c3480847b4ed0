// The answer button, drawn here in the classic raised look, its caption centred in its font's
// colour: a frame in the window-frame colour and a dotted focus rectangle 4 pixels inside while
// focused; held down, a flat face with a shadow border and the caption one pixel right and down.
#pragma once

#include "TButton.h"

class TBitBtn : public TButton {
public:
    explicit TBitBtn(TWinControl *parent);

protected:
    LRESULT notified(UINT message, WPARAM wParam, LPARAM lParam, bool &handled) override;

private:
    void draw(const DRAWITEMSTRUCT &item) const;
};
