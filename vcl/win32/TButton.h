// The system's push button, its caption in the face, size and style of its font and in the
// system's button-text colour. A double click counts as two clicks.
#pragma once

#include "TWinControl.h"

#include <string>

class TButton : public TWinControl {
public:
    explicit TButton(TWinControl *parent);

    const std::u16string &Caption() const { return m_caption; }
    void SetCaption(const String &caption);

    TNotifyEvent OnClick;

protected:
    TButton(TWinControl *parent, DWORD style);
    LRESULT notified(UINT message, WPARAM wParam, LPARAM lParam, bool &handled) override;

    std::u16string m_caption;
};
