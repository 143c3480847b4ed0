// An exception out of a button's handler, raised by a real click on the main form: the error box
// shows it, the program goes on, and nothing is left behind (the sanitizer build fails on a leak).
#include "TApplication.h"
#include "TBitBtn.h"
#include "TButton.h"
#include "TEdit.h"
#include "TLabel.h"
#include "TPageControl.h"
#include "Unit1.h"

#include <QMessageBox>
#include <QtTest>

#include <cstdlib>
#include <new>
#include <stdexcept>

namespace {

// While not 0, the next allocation of at least this many bytes fails.
std::size_t failFrom = 0;

void *allocate(std::size_t size)
{
    if (failFrom && size >= failFrom) {
        failFrom = 0;
        throw std::bad_alloc();
    }
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

} // namespace

void *operator new(std::size_t size) { return allocate(size); }
void *operator new[](std::size_t size) { return allocate(size); }
void *operator new(std::size_t size, const std::nothrow_t &) noexcept
{
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void *operator new[](std::size_t size, const std::nothrow_t &tag) noexcept { return operator new(size, tag); }
void operator delete(void *p) noexcept { std::free(p); }
void operator delete[](void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
void operator delete[](void *p, std::size_t) noexcept { std::free(p); }
void operator delete(void *p, const std::nothrow_t &) noexcept { std::free(p); }
void operator delete[](void *p, const std::nothrow_t &) noexcept { std::free(p); }

namespace {

// A left click as the window system delivers it: to the window, at the widget's centre.
void click(QWidget *widget)
{
    const QPoint at = widget->mapTo(widget->window(), widget->rect().center());
    QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {}, at);
}

// Runs `action`, closing each message box it opens with Enter; returns their texts.
QStringList boxesShownBy(const std::function<void()> &action)
{
    QStringList texts;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&texts] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        texts.append(box->text());
        QTest::keyClick(box, Qt::Key_Return);
    });
    timer.start();
    action();
    return texts;
}

} // namespace

class HandlerErrorsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void answerCheckFails();
    void resultClickFails();

private:
    TForm1 *m_form = nullptr;
};

void HandlerErrorsTest::init()
{
    m_form = new TForm1;
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void HandlerErrorsTest::cleanup()
{
    delete m_form;
    m_form = nullptr;
}

// The check copies the answer out of the box; with that copy failing, nothing is judged, and the
// next click judges as ever.
void HandlerErrorsTest::answerCheckFails()
{
    Score = 3;
    const QString answer(100'000, QChar(u'я'));
    m_form->Edit1->setText(answer);

    const QStringList failed = boxesShownBy([this] {
        failFrom = 128 * 1024; // the copy of the answer: 200 000 bytes
        click(m_form->BitBtn1);
        failFrom = 0;
    });
    QCOMPARE(failed, QStringList{QString::fromLatin1(std::bad_alloc().what())});
    QCOMPARE(m_form->Label1->caption(), QString());
    QCOMPARE(Score, 3);

    QVERIFY(boxesShownBy([this] { click(m_form->BitBtn1); }).isEmpty());
    QCOMPARE(m_form->Label1->caption(), u"неправильно"_qs);
    QCOMPARE(Score, 0);
    QCOMPARE(m_form->Edit1->text(), answer);
}

// The result button's handler fails once it has shown the result.
void HandlerErrorsTest::resultClickFails()
{
    Score = 2;
    // The page that holds the result button.
    m_form->PageControl1->SetActivePage(dynamic_cast<TTabSheet *>(m_form->Button1->parentWidget()));
    int clicks = 0;
    m_form->Button1->OnClick = [this, formHandler = m_form->Button1->OnClick,
                                &clicks](TObject *sender) {
        formHandler(sender);
        if (++clicks == 1)
            throw std::runtime_error("Итог не показан");
    };

    QCOMPARE(boxesShownBy([this] { click(m_form->Button1); }),
             (QStringList{u"Всего:2"_qs, u"Итог не показан"_qs}));
    QCOMPARE(boxesShownBy([this] { click(m_form->Button1); }), QStringList{u"Всего:2"_qs});
    QCOMPARE(clicks, 2);
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    HandlerErrorsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_handlererrors.moc"
