// The main form as a user meets it: made, shown and active, with the score set first; and the
// controls of puzzle n's page found by their names (Edit<n>, Label<n>, BitBtn<n>, TabSheet<n>),
// as the handlers find them.
#pragma once

#include "ClassicLook.h"
#include "TBitBtn.h"
#include "TEdit.h"
#include "TLabel.h"
#include "TPageControl.h"
#include "Unit1.h"

#include <QApplication>
#include <QTest>

#include <memory>

class ShownForm
{
public:
    // Once for the test program, before the first form.
    static void applyLook() { ClassicLook::apply(*qApp); }

    // Makes the form with the score at `score`, shows it and waits until it is active.
    bool open(quiz::Score score = 0)
    {
        Score = score;
        m_form = std::make_unique<TForm1>();
        m_form->show();
        m_form->activateWindow();
        return QTest::qWaitForWindowActive(m_form.get());
    }
    void close() { m_form.reset(); }

    TForm1 *operator->() const { return m_form.get(); }
    TForm1 *get() const { return m_form.get(); }

    TEdit *edit(int n) const { return control<TEdit>(u"Edit", n); }
    TLabel *label(int n) const { return control<TLabel>(u"Label", n); }
    TBitBtn *button(int n) const { return control<TBitBtn>(u"BitBtn", n); }
    TTabSheet *page(int n) const { return control<TTabSheet>(u"TabSheet", n); }

    // Shows page n with a click on its button in the row.
    void showPage(int n) const
    {
        TPageControl *pages = m_form->PageControl1;
        QTest::mouseClick(pages, Qt::LeftButton, {}, pages->buttonRect(n - 1).center());
    }

private:
    template <class Control>
    Control *control(const char16_t *kind, int n) const
    {
        return m_form->findChild<Control *>(QString::fromUtf16(kind) + QString::number(n));
    }

    std::unique_ptr<TForm1> m_form;
};
