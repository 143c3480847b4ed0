// The answer box: the system's edit control, one line with the sunken border, scrolling sideways
// with the caret, holding as much text as the control takes; its text in the control's font and
// colour. A focus by Tab selects the whole text. Its height is one line of its face plus the
// margins of vcl/core/AnswerBox.h, whatever height it is given.
#pragma once

#include "TWinControl.h"

#include <string>

class TEdit : public TWinControl {
public:
    explicit TEdit(TWinControl *parent);
    ~TEdit() override;

    std::u16string Text() const;
    void SetText(std::u16string_view text);
    void SetBounds(int left, int top, int width, int height) override;

protected:
    void fontChanged() override;
    LRESULT notified(UINT message, WPARAM wParam, LPARAM lParam, bool &handled) override;
    void windowMade() override;

private:
    int fittedHeight() const;

    std::wstring m_text; // until the window is made
};
