#include "AccessibleApi.h"

namespace win32::accessible {

namespace {

template <typename F>
bool find(HMODULE module, const char *name, F &function)
{
    function = module ? reinterpret_cast<F>(reinterpret_cast<void *>(GetProcAddress(module, name)))
                      : nullptr;
    return function != nullptr;
}

Api load()
{
    Api api{};
    const HMODULE ole = LoadLibraryW(L"ole32.dll");
    const HMODULE automation = LoadLibraryW(L"oleaut32.dll");
    const HMODULE oleacc = LoadLibraryW(L"oleacc.dll");
    HRESULT(WINAPI * initialize)(LPVOID, DWORD) = nullptr;
    const bool all = find(ole, "CoInitializeEx", initialize)
                     && find(oleacc, "CreateStdAccessibleObject", api.createStdAccessibleObject)
                     && find(oleacc, "LresultFromObject", api.lresultFromObject)
                     && find(oleacc, "AccessibleObjectFromWindow", api.accessibleObjectFromWindow)
                     && find(oleacc, "AccessibleChildren", api.accessibleChildren)
                     && find(automation, "SysAllocStringLen", api.sysAllocStringLen)
                     && find(automation, "SysFreeString", api.sysFreeString)
                     && find(automation, "VariantClear", api.variantClear);
    // Our objects go to other processes through COM; the thread is the windows' own, a
    // single-threaded apartment, whose message loop carries the calls in.
    if (!all || FAILED(initialize(nullptr, COINIT_APARTMENTTHREADED)))
        api.createStdAccessibleObject = nullptr;
    return api;
}

} // namespace

const Api *api()
{
    static const Api loaded = load();
    return loaded.createStdAccessibleObject ? &loaded : nullptr;
}

} // namespace win32::accessible
