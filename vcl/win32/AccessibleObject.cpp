#include "AccessibleObject.h"

#include "Accessible.h"
#include "TPageControl.h"
#include "TWinControl.h"

#include <commctrl.h>

#include <vector>

namespace win32::accessible {

struct Object::Target {
    TWinControl *control = nullptr;
    std::vector<Child> children;
    int index = -1; // -1: the window's client area itself
    bool self() const { return index < 0; }
    const Child &child() const { return children[index]; }
};

namespace {

// The page buttons that the system's object for a page control shows as its own children.
int systemTabsOf(const TWinControl &control, IAccessible *system, const Api &api)
{
    long count = 0;
    if (!system || !dynamic_cast<const TPageControl *>(&control) || FAILED(system->get_accChildCount(&count))
        || count <= 0)
        return 0;
    std::vector<VARIANT> children(count);
    long got = 0;
    if (FAILED(api.accessibleChildren(system, 0, count, children.data(), &got)))
        return 0;
    int tabs = 0;
    for (long i = 0; i < got; ++i) {
        tabs += children[i].vt == VT_I4;
        api.variantClear(&children[i]);
    }
    return tabs == static_cast<const TPageControl &>(control).PageCount() ? tabs : 0;
}

HRESULT giveString(const std::wstring &text, BSTR *out)
{
    if (!out)
        return E_POINTER;
    if (text.empty()) {
        *out = nullptr;
        return S_FALSE;
    }
    *out = api()->string(text);
    return *out ? S_OK : E_OUTOFMEMORY;
}

void giveLong(VARIANT *out, long value)
{
    out->vt = VT_I4;
    out->lVal = value;
}

// The screen rectangle of a rectangle in the window's client area.
void onScreen(HWND window, RECT r, long *left, long *top, long *width, long *height)
{
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT *>(&r), 2);
    *left = r.left;
    *top = r.top;
    *width = r.right - r.left;
    *height = r.bottom - r.top;
}

} // namespace

Object *Object::make(HWND window)
{
    const Api *functions = api();
    const TWinControl *control = TWinControl::fromHandle(window);
    if (!functions || !control)
        return nullptr;
    IAccessible *system = nullptr;
    if (FAILED(functions->createStdAccessibleObject(window, OBJID_CLIENT, iidAccessible,
                                                    reinterpret_cast<void **>(&system))))
        system = nullptr;
    return new Object(window, system, systemTabsOf(*control, system, *functions));
}

Object::Object(HWND window, IAccessible *system, int systemTabs)
    : m_window(window), m_system(system), m_systemTabs(systemTabs)
{
}

Object::~Object()
{
    if (m_system)
        m_system->Release();
}

HRESULT Object::QueryInterface(REFIID iid, void **object)
{
    if (!object)
        return E_POINTER;
    if (iid == iidUnknown || iid == iidDispatch || iid == iidAccessible)
        *object = static_cast<IAccessible *>(this);
    else if (iid == iidEnumVariant)
        *object = static_cast<IEnumVARIANT *>(this);
    else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG Object::AddRef() { return InterlockedIncrement(&m_references); }

ULONG Object::Release()
{
    const ULONG left = InterlockedDecrement(&m_references);
    if (left == 0)
        delete this;
    return left;
}

HRESULT Object::GetTypeInfoCount(UINT *count)
{
    if (!count)
        return E_POINTER;
    *count = 0;
    return S_OK;
}
HRESULT Object::GetTypeInfo(UINT, LCID, ITypeInfo **) { return E_NOTIMPL; }
HRESULT Object::GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *) { return E_NOTIMPL; }
HRESULT Object::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *, EXCEPINFO *, UINT *)
{
    return E_NOTIMPL;
}

HRESULT Object::resolve(const VARIANT &child, Target &target) const
{
    target.control = TWinControl::fromHandle(m_window);
    if (!target.control || !IsWindow(m_window))
        return RPC_E_DISCONNECTED;
    if (child.vt == VT_EMPTY || (child.vt == VT_I4 && child.lVal == CHILDID_SELF))
        return S_OK;
    if (child.vt != VT_I4)
        return E_INVALIDARG;
    target.children = children(*target.control);
    if (child.lVal < 1 || child.lVal > static_cast<long>(target.children.size()))
        return E_INVALIDARG;
    target.index = child.lVal - 1;
    return S_OK;
}

// Whether the system's object answers for this child: the window itself, a page button it shows.
bool Object::systemAnswers(const Target &target) const
{
    return m_system && (target.self() || (target.child().tab >= 0 && m_systemTabs > 0));
}

HRESULT Object::childVariant(const Target &target, VARIANT *out) const
{
    out->vt = VT_EMPTY;
    const Child &child = target.child();
    if (child.window) {
        IDispatch *window = nullptr;
        if (SUCCEEDED(api()->accessibleObjectFromWindow(child.window, OBJID_WINDOW, iidDispatch,
                                                        reinterpret_cast<void **>(&window)))
            && window) {
            out->vt = VT_DISPATCH;
            out->pdispVal = window;
            return S_OK;
        }
    }
    giveLong(out, target.index + 1);
    return S_OK;
}

HRESULT Object::systemText(const VARIANT &child, BSTR *text,
                           HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR *)) const
{
    if (!text)
        return E_POINTER;
    *text = nullptr;
    Target target;
    if (const HRESULT result = resolve(child, target); FAILED(result))
        return result;
    return systemAnswers(target) ? (m_system->*get)(child, text) : DISP_E_MEMBERNOTFOUND;
}

bool Object::systemSays(const VARIANT &child, BSTR *text,
                        HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR *)) const
{
    if (!m_system)
        return false;
    if (SUCCEEDED((m_system->*get)(child, text)) && *text && **text)
        return true;
    if (*text)
        api()->sysFreeString(*text);
    *text = nullptr;
    return false;
}

HRESULT Object::get_accParent(IDispatch **parent)
{
    if (!parent)
        return E_POINTER;
    *parent = nullptr;
    return m_system ? m_system->get_accParent(parent) : S_FALSE;
}

HRESULT Object::get_accChildCount(long *count)
{
    if (!count)
        return E_POINTER;
    Target target;
    if (const HRESULT result = resolve(VARIANT{}, target); FAILED(result))
        return result;
    *count = static_cast<long>(children(*target.control).size());
    return S_OK;
}

HRESULT Object::get_accChild(VARIANT child, IDispatch **object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    Target target;
    if (const HRESULT result = resolve(child, target); FAILED(result) || target.self())
        return FAILED(result) ? result : E_INVALIDARG;
    if (!target.child().window)
        return S_FALSE; // a simple element, known by its id
    return api()->accessibleObjectFromWindow(target.child().window, OBJID_WINDOW, iidDispatch,
                                             reinterpret_cast<void **>(object));
}

HRESULT Object::get_accName(VARIANT child, BSTR *name)
{
    if (!name)
        return E_POINTER;
    *name = nullptr;
    Target target;
    if (const HRESULT result = resolve(child, target); FAILED(result))
        return result;
    if (target.self()) {
        const Description ours = describe(*target.control);
        if (!ours.nameSet && systemSays(child, name, &IAccessible::get_accName))
            return S_OK;
        return giveString(ours.name, name);
    }
    const Child &one = target.child();
    if (systemAnswers(target))
        return m_system->get_accName(child, name);
    if (one.graphic)
        return giveString(describe(*one.graphic).name, name);
    if (one.tab >= 0)
        return giveString(wide(static_cast<TPageControl *>(target.control)->Pages(one.tab)->Caption()), name);
    return E_INVALIDARG;
}

HRESULT Object::get_accValue(VARIANT child, BSTR *value)
{
    return systemText(child, value, &IAccessible::get_accValue);
}

HRESULT Object::get_accDescription(VARIANT child, BSTR *description)
{
    return systemText(child, description, &IAccessible::get_accDescription);
}

HRESULT Object::get_accRole(VARIANT child, VARIANT *role)
{
    if (!role)
        return E_POINTER;
    role->vt = VT_EMPTY;
    Target target;
    if (const HRESULT result = resolve(child, target); FAILED(result))
        return result;
    if (target.self()) {
        // A system control whose class the system knows keeps its role; one it takes for a
        // plain window's client area gets ours.
        const long ours = describe(*target.control).role;
        if (m_system && SUCCEEDED(m_system->get_accRole(child, role))
            && !(role->vt == VT_I4 && role->lVal == ROLE_SYSTEM_CLIENT && ours != 0))
            return S_OK;
        api()->variantClear(role);
        giveLong(role, ours != 0 ? ours : ROLE_SYSTEM_CLIENT);
        return S_OK;
    }
    const Child &one = target.child();
    if (systemAnswers(target))
        return m_system->get_accRole(child, role);
    if (one.graphic)
        giveLong(role, describe(*one.graphic).role);
    else if (one.tab >= 0)
        giveLong(role, ROLE_SYSTEM_PAGETAB);
    else
        giveLong(role, ROLE_SYSTEM_WINDOW);
    return S_OK;
}

HRESULT Object::get_accState(VARIANT child, VARIANT *state)
{
    if (!state)
        return E_POINTER;
    state->vt = VT_EMPTY;
    Target target;
    if (const HRESULT result = resolve(child, target); FAILED(result))
        return result;
    if (systemAnswers(target)) {
        const HRESULT result = m_system->get_accState(child, state);
        // A control on a hidden page is hidden too, though its own window is not.
        if (SUCCEEDED(result) && state->vt == VT_I4 && target.self() && !IsWindowVisible(m_window))
            state->lVal |= STATE_SYSTEM_INVISIBLE;
        return result;
    }
    long bits = IsWindowVisible(m_window) ? 0 : STATE_SYSTEM_INVISIBLE;
    if (target.self()) {
        giveLong(state, bits);
        return S_OK;
    }
    const Child &one = target.child();
    if (one.graphic && describe(*one.graphic).action.empty())
        bits |= STATE_SYSTEM_READONLY;
    if (one.tab >= 0) {
        const auto *pages = static_cast<const TPageControl *>(target.control);
        bits |= STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;
        if (pages->ActivePage() == pages->Pages(one.tab)) {
            bits |= STATE_SYSTEM_SELECTED;
            if (GetFocus() == m_window)
                bits |= STATE_SYSTEM_FOCUSED;
        }
    }
    if (one.window && !IsWindowVisible(one.window))
        bits |= STATE_SYSTEM_INVISIBLE;
    giveLong(state, bits);
    return S_OK;
}

HRESULT Object::get_accHelp(VARIANT child, BSTR *help)
{
    if (!help)
        return E_POINTER;
    *help = nullptr;
    return m_system && child.vt == VT_I4 && child.lVal == CHILDID_SELF ? m_system->get_accHelp(child, help)
                                                                       : DISP_E_MEMBERNOTFOUND;
}

HRESULT Object::get_accHelpTopic(BSTR *file, VARIANT, long *topic)
{
    if (!file || !topic)
        return E_POINTER;
    *file = nullptr;
    *topic = 0;
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT Object::get_accKeyboardShortcut(VARIANT child, BSTR *shortcut)
{
    return systemText(child, shortcut, &IAccessible::get_accKeyboardShortcut);
}

HRESULT Object::get_accFocus(VARIANT *focus)
{
    if (!focus)
        return E_POINTER;
    focus->vt = VT_EMPTY;
    return m_system ? m_system->get_accFocus(focus) : S_FALSE;
}

HRESULT Object::get_accSelection(VARIANT *selection)
{
    if (!selection)
        return E_POINTER;
    selection->vt = VT_EMPTY;
    Target target;
    if (const HRESULT result = resolve(VARIANT{}, target); FAILED(result))
        return result;
    if (auto *pages = dynamic_cast<TPageControl *>(target.control); pages && m_systemTabs == 0) {
        for (int index = 0; index < pages->PageCount(); ++index) {
            if (pages->ActivePage() == pages->Pages(index)) {
                giveLong(selection, index + 1);
                return S_OK;
            }
        }
        return S_FALSE;
    }
    return m_system ? m_system->get_accSelection(selection) : S_FALSE;
}

HRESULT Object::get_accDefaultAction(VARIANT child, BSTR *action)
{
    if (!action)
        return E_POINTER;
    *action = nullptr;
    Target target;
    if (const HRESULT result = resolve(child, target); FAILED(result))
        return result;
    if (target.self()) {
        if (systemSays(child, action, &IAccessible::get_accDefaultAction))
            return S_OK;
        const std::wstring ours = describe(*target.control).action;
        return ours.empty() ? DISP_E_MEMBERNOTFOUND : giveString(ours, action);
    }
    if (systemAnswers(target))
        return m_system->get_accDefaultAction(child, action);
    const Child &one = target.child();
    if (one.tab >= 0)
        return giveString(L"Switch", action);
    if (one.graphic && !describe(*one.graphic).action.empty())
        return giveString(describe(*one.graphic).action, action);
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT Object::accSelect(long flags, VARIANT child)
{
    Target target;
    if (const HRESULT result = resolve(child, target); FAILED(result))
        return result;
    if (systemAnswers(target))
        return m_system->accSelect(flags, child);
    if (!target.self() && target.child().tab >= 0 && (flags & SELFLAG_TAKESELECTION)) {
        pressSoon(*target.control, target.index);
        return S_OK;
    }
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT Object::accLocation(long *left, long *top, long *width, long *height, VARIANT child)
{
    if (!left || !top || !width || !height)
        return E_POINTER;
    *left = *top = *width = *height = 0;
    Target target;
    if (const HRESULT result = resolve(child, target); FAILED(result))
        return result;
    if (systemAnswers(target))
        return m_system->accLocation(left, top, width, height, child);
    if (target.self())
        return S_FALSE;
    const Child &one = target.child();
    RECT r{};
    if (one.graphic)
        r = one.graphic->bounds();
    else if (one.tab >= 0)
        SendMessageW(m_window, TCM_GETITEMRECT, one.tab, reinterpret_cast<LPARAM>(&r));
    else {
        GetWindowRect(one.window, &r);
        MapWindowPoints(nullptr, m_window, reinterpret_cast<POINT *>(&r), 2);
    }
    onScreen(m_window, r, left, top, width, height);
    return S_OK;
}

HRESULT Object::accNavigate(long direction, VARIANT start, VARIANT *end)
{
    if (!end)
        return E_POINTER;
    end->vt = VT_EMPTY;
    Target target;
    if (const HRESULT result = resolve(start, target); FAILED(result))
        return result;
    if (target.children.empty())
        target.children = children(*target.control);
    const int count = static_cast<int>(target.children.size());
    int to = -1;
    if (target.self() && direction == NAVDIR_FIRSTCHILD)
        to = 0;
    else if (target.self() && direction == NAVDIR_LASTCHILD)
        to = count - 1;
    else if (!target.self() && (direction == NAVDIR_NEXT || direction == NAVDIR_DOWN))
        to = target.index + 1;
    else if (!target.self() && (direction == NAVDIR_PREVIOUS || direction == NAVDIR_UP))
        to = target.index - 1;
    else if (target.self() && m_system)
        return m_system->accNavigate(direction, start, end);
    else
        return DISP_E_MEMBERNOTFOUND;
    if (to < 0 || to >= count)
        return S_FALSE;
    target.index = to;
    return childVariant(target, end);
}

HRESULT Object::accHitTest(long x, long y, VARIANT *child)
{
    if (!child)
        return E_POINTER;
    child->vt = VT_EMPTY;
    Target target;
    if (const HRESULT result = resolve(VARIANT{}, target); FAILED(result))
        return result;
    POINT point{x, y};
    ScreenToClient(m_window, &point);
    target.children = children(*target.control);
    // The controls the window draws lie under its child windows; the last drawn is on top.
    for (int index = static_cast<int>(target.children.size()) - 1; index >= 0; --index) {
        const Child &one = target.children[index];
        RECT r{};
        if (one.tab >= 0 && m_systemTabs == 0)
            SendMessageW(m_window, TCM_GETITEMRECT, one.tab, reinterpret_cast<LPARAM>(&r));
        else if (one.graphic)
            r = one.graphic->bounds();
        if (PtInRect(&r, point)) {
            target.index = index;
            return childVariant(target, child);
        }
    }
    return m_system ? m_system->accHitTest(x, y, child) : S_FALSE;
}

HRESULT Object::accDoDefaultAction(VARIANT child)
{
    Target target;
    if (const HRESULT result = resolve(child, target); FAILED(result))
        return result;
    if (target.self()) {
        if (m_system && SUCCEEDED(m_system->accDoDefaultAction(child)))
            return S_OK;
        if (describe(*target.control).action.empty())
            return DISP_E_MEMBERNOTFOUND;
        // A button the system's object cannot press.
        PostMessageW(m_window, BM_CLICK, 0, 0);
        return S_OK;
    }
    if (systemAnswers(target))
        return m_system->accDoDefaultAction(child);
    const Child &one = target.child();
    if (one.tab < 0 && !(one.graphic && !describe(*one.graphic).action.empty()))
        return DISP_E_MEMBERNOTFOUND;
    pressSoon(*target.control, target.index);
    return S_OK;
}

HRESULT Object::put_accName(VARIANT, BSTR) { return E_NOTIMPL; }

HRESULT Object::put_accValue(VARIANT child, BSTR value)
{
    const bool self = child.vt == VT_I4 && child.lVal == CHILDID_SELF;
    return self && m_system ? m_system->put_accValue(child, value) : E_NOTIMPL;
}

HRESULT Object::Next(ULONG count, VARIANT *out, ULONG *fetched)
{
    if (!out)
        return E_POINTER;
    Target target;
    ULONG given = 0;
    if (SUCCEEDED(resolve(VARIANT{}, target))) {
        target.children = children(*target.control);
        for (; given < count && m_next < target.children.size(); ++given, ++m_next) {
            target.index = static_cast<int>(m_next);
            childVariant(target, &out[given]);
        }
    }
    if (fetched)
        *fetched = given;
    return given == count ? S_OK : S_FALSE;
}

HRESULT Object::Skip(ULONG count)
{
    m_next += count;
    return S_OK;
}

HRESULT Object::Reset()
{
    m_next = 0;
    return S_OK;
}

HRESULT Object::Clone(IEnumVARIANT **copy)
{
    if (!copy)
        return E_POINTER;
    if (m_system)
        m_system->AddRef();
    auto *twin = new Object(m_window, m_system, m_systemTabs);
    twin->m_next = m_next;
    *copy = twin;
    return S_OK;
}

} // namespace win32::accessible
