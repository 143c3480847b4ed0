// The object that a screen reader gets for the client area of one of our windows: the
// system's own object for that window, with the controls the window draws itself added as
// children of their own (child ids) and the names, roles and actions filled in that the
// system's object leaves empty. It holds the window's handle, not the control: a client may
// keep it after the window is gone, and then hears that it is no longer there.
#pragma once

#include "AccessibleApi.h"

namespace win32::accessible {

class Object final : public IAccessible, public IEnumVARIANT {
public:
    // A new object with one reference, or nullptr.
    static Object *make(HWND window);
    IUnknown *unknown() { return static_cast<IAccessible *>(this); }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    // IDispatch: clients of this interface use it directly, never by name.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo **) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *,
                                     EXCEPINFO *, UINT *) override;
    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch **parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long *count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch **object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR *name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR *value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR *description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT *role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT *state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR *help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR *file, VARIANT child, long *topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR *shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT *focus) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT *selection) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR *action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(long *left, long *top, long *width, long *height,
                                          VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT *end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT *child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;
    // IEnumVARIANT: the children, as AccessibleChildren() asks for them.
    HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT *children, ULONG *fetched) override;
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override;
    HRESULT STDMETHODCALLTYPE Reset() override;
    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT **copy) override;

private:
    Object(HWND window, IAccessible *system, int systemTabs);
    ~Object();

    struct Target;
    // Which of ours a child id names; fails for an id out of range or a window gone.
    HRESULT resolve(const VARIANT &child, Target &target) const;
    HRESULT childVariant(const Target &target, VARIANT *out) const;
    bool systemAnswers(const Target &target) const;
    // Whether the system's object gives a text that is not empty (in `text`, else nothing).
    bool systemSays(const VARIANT &child, BSTR *text,
                    HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR *)) const;
    // A text that only the system's object knows of, for the window itself or its page buttons.
    HRESULT systemText(const VARIANT &child, BSTR *text,
                       HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR *)) const;

    HWND m_window;
    IAccessible *m_system; // the system's object for the window's client area
    int m_systemTabs;      // page buttons that the system's object shows itself
    LONG m_references = 1;
    ULONG m_next = 0; // the enumeration's place
};

} // namespace win32::accessible
