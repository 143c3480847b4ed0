#include "Accessible.h"

#include "AccessibleObject.h"
#include "TButton.h"
#include "TEdit.h"
#include "TImage.h"
#include "TLabel.h"
#include "TPageControl.h"

#include <oleacc.h>

namespace win32 {

namespace accessible {

namespace {

const TTabSheet *pageOf(const TControl &control)
{
    const TWinControl *parent = nullptr;
    if (const auto *graphic = dynamic_cast<const TGraphicControl *>(&control))
        parent = graphic->parent();
    else if (const auto *window = dynamic_cast<const TWinControl *>(&control))
        parent = window->parent();
    for (; parent; parent = parent->parent()) {
        if (const auto *page = dynamic_cast<const TTabSheet *>(parent))
            return page;
    }
    return nullptr;
}

// A picture that runs something when clicked is a button; one on a page is known by its page's
// caption; the others (the window's background) are nothing to a reader.
Description describeImage(const TImage &image)
{
    if (image.OnClick)
        return {.role = ROLE_SYSTEM_PUSHBUTTON, .action = L"Press"};
    if (const TTabSheet *page = pageOf(image))
        return {.role = ROLE_SYSTEM_GRAPHIC, .name = wide(page->Caption())};
    return {};
}

} // namespace

Description describe(const TControl &control)
{
    Description description;
    if (const auto *image = dynamic_cast<const TImage *>(&control))
        description = describeImage(*image);
    else if (const auto *label = dynamic_cast<const TLabel *>(&control))
        description = {.role = ROLE_SYSTEM_STATICTEXT, .name = wide(label->Caption())};
    else if (dynamic_cast<const TPageControl *>(&control))
        description = {.role = ROLE_SYSTEM_PAGETABLIST};
    else if (const auto *page = dynamic_cast<const TTabSheet *>(&control))
        description = {.role = ROLE_SYSTEM_PANE, .name = wide(page->Caption())};
    else if (dynamic_cast<const TEdit *>(&control)) {
        // An answer box is known by its page's caption, as its page button shows it.
        const TTabSheet *page = pageOf(control);
        description = {.role = ROLE_SYSTEM_TEXT, .name = page ? wide(page->Caption()) : std::wstring()};
    } else if (const auto *button = dynamic_cast<const TButton *>(&control))
        description = {.role = ROLE_SYSTEM_PUSHBUTTON, .name = wide(button->Caption()), .action = L"Press"};
    if (!control.AccessibleName().empty()) {
        description.name = wide(control.AccessibleName());
        description.nameSet = true;
    }
    return description;
}

std::vector<Child> children(const TWinControl &control)
{
    std::vector<Child> result;
    if (const auto *pages = dynamic_cast<const TPageControl *>(&control)) {
        for (int index = 0; index < pages->PageCount(); ++index)
            result.push_back({.tab = index});
        for (int index = 0; index < pages->PageCount(); ++index)
            result.push_back({.window = pages->Pages(index)->handle()});
        return result;
    }
    for (const TControl *owned : control.owned()) {
        if (const auto *window = dynamic_cast<const TWinControl *>(owned)) {
            if (window->hasWindow())
                result.push_back({.window = window->handle()});
        } else if (const auto *graphic = dynamic_cast<const TGraphicControl *>(owned)) {
            if (describe(*graphic).role != 0)
                result.push_back({.graphic = graphic});
        }
    }
    return result;
}

namespace {

constexpr UINT_PTR pressTimerBase = 0x5ec0;

void CALLBACK pressNow(HWND window, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(window, timer);
    TWinControl *control = TWinControl::fromHandle(window);
    if (!control)
        return;
    const std::vector<Child> list = children(*control);
    const size_t index = timer - pressTimerBase;
    if (index >= list.size())
        return;
    const Child &child = list[index];
    if (child.tab >= 0) {
        auto *pages = static_cast<TPageControl *>(control);
        pages->SetActivePage(pages->Pages(child.tab));
    } else if (child.graphic) {
        if (auto *image = dynamic_cast<TImage *>(const_cast<TGraphicControl *>(child.graphic)))
            image->Click();
    } else if (child.window) {
        PostMessageW(child.window, BM_CLICK, 0, 0);
    }
}

} // namespace

void pressSoon(const TWinControl &control, int childIndex)
{
    SetTimer(control.handle(), pressTimerBase + childIndex, 0, pressNow);
}

} // namespace accessible

LRESULT accessibleObject(TWinControl &control, WPARAM wParam, LPARAM lParam)
{
    if (static_cast<LONG>(lParam) != OBJID_CLIENT)
        return 0;
    const accessible::Api *api = accessible::api();
    if (!api)
        return 0;
    auto *object = accessible::Object::make(control.handle());
    if (!object)
        return 0;
    const LRESULT result = api->lresultFromObject(accessible::iidAccessible, wParam, object->unknown());
    object->unknown()->Release();
    return result;
}

void accessibleNameChanged(const TGraphicControl &control)
{
    TWinControl *parent = control.parent();
    if (!parent->hasWindow())
        return;
    const std::vector<accessible::Child> list = accessible::children(*parent);
    for (size_t index = 0; index < list.size(); ++index) {
        if (list[index].graphic == &control) {
            NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, parent->handle(), OBJID_CLIENT,
                           static_cast<LONG>(index + 1));
            return;
        }
    }
}

} // namespace win32
