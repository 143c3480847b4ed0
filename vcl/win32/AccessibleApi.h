// The system's accessibility functions, looked up when a screen reader first asks for one of our
// objects: until then the program loads neither oleacc nor COM.
#pragma once

#include <windows.h>
#include <oleacc.h>

#include <string_view>

namespace win32::accessible {

struct Api {
    decltype(&::CreateStdAccessibleObject) createStdAccessibleObject;
    decltype(&::LresultFromObject) lresultFromObject;
    decltype(&::AccessibleObjectFromWindow) accessibleObjectFromWindow;
    decltype(&::AccessibleChildren) accessibleChildren;
    decltype(&::SysAllocStringLen) sysAllocStringLen;
    decltype(&::SysFreeString) sysFreeString;
    decltype(&::VariantClear) variantClear;

    BSTR string(std::wstring_view text) const
    {
        return sysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    }
};

// The functions, with COM started on this thread; nullptr where the system lacks them.
const Api *api();

// mingw's import library gives IID_IAccessible as a jump to the name, not the identifier itself.
inline constexpr GUID iidAccessible{0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};
inline constexpr GUID iidDispatch{0x00020400, 0, 0, {0xc0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr GUID iidEnumVariant{0x00020404, 0, 0, {0xc0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr GUID iidUnknown{0x00000000, 0, 0, {0xc0, 0, 0, 0, 0, 0, 0, 0x46}};

} // namespace win32::accessible
