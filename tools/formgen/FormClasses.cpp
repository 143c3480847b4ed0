#include "FormClasses.h"

#include <array>
#include <utility>

namespace formgen {

const PropertyInfo *ClassInfo::find(const std::string &key) const
{
    for (const PropertyInfo &property : properties) {
        if (property.key == key)
            return &property;
    }
    return nullptr;
}

namespace {

std::vector<PropertyInfo> bounds()
{
    return {{"Left", Kind::Bounds, "SetBounds", {}},
            {"Top", Kind::Bounds, "SetBounds", {}},
            {"Width", Kind::Bounds, "SetBounds", {}},
            {"Height", Kind::Bounds, "SetBounds", {}}};
}

std::vector<PropertyInfo> font()
{
    return {{"Font.Name", Kind::Font, "SetFont", {}},
            {"Font.Height", Kind::Font, "SetFont", {}},
            {"Font.Color", Kind::Font, "SetFont", {}},
            {"Font.Style", Kind::Font, "SetFont", {}}};
}

ClassInfo with(ClassInfo info, std::vector<PropertyInfo> more)
{
    info.properties.insert(info.properties.end(), more.begin(), more.end());
    return info;
}

const std::vector<ClassInfo> &controls()
{
    static const std::vector<ClassInfo> classes{
        with({"TImage", "", bounds()},
             {{"Picture", Kind::Picture, "SetPicture", {}},
              {"AccessibleName", Kind::Text, "SetAccessibleName", {}},
              {"OnClick", Kind::Event, "OnClick", {}},
              {"OnMouseDown", Kind::Event, "OnMouseDown", {}},
              {"OnMouseMove", Kind::Event, "OnMouseMove", {}},
              {"OnMouseUp", Kind::Event, "OnMouseUp", {}}}),
        with(with({"TPageControl", "", bounds()}, font()),
             {{"ActivePage", Kind::Page, "SetActivePage", {}}}),
        {"TTabSheet", "TPageControl", {{"Caption", Kind::Text, "SetCaption", {}}}},
        with(with({"TLabel", "", bounds()}, font()), {{"Caption", Kind::Text, "SetCaption", {}}}),
        with({"TEdit", "", bounds()}, font()),
        with(with({"TBitBtn", "", bounds()}, font()),
             {{"Caption", Kind::Text, "SetCaption", {}}, {"OnClick", Kind::Event, "OnClick", {}}}),
        with({"TButton", "", bounds()},
             {{"Caption", Kind::Text, "SetCaption", {}}, {"OnClick", Kind::Event, "OnClick", {}}}),
    };
    return classes;
}

} // namespace

const ClassInfo &formClass()
{
    static const ClassInfo form = with(
        {"TForm", "", {}},
        {{"Left", Kind::Number, "SetLeft", {}},
         {"Top", Kind::Number, "SetTop", {}},
         {"BorderStyle", Kind::Choice, "SetBorderStyle", {"bsNone", "bsSizeable"}},
         {"Caption", Kind::Text, "SetCaption", {}},
         {"ClientWidth", Kind::Number, "SetClientWidth", {}},
         {"ClientHeight", Kind::Number, "SetClientHeight", {}},
         {"Color", Kind::Choice, "SetColor", {"clBtnFace", "clWindow"}},
         {"Font.Name", Kind::Font, "SetFont", {}},
         {"Font.Height", Kind::Font, "SetFont", {}},
         {"PixelsPerInch", Kind::Number, "SetPixelsPerInch", {}},
         {"TextHeight", Kind::Number, "SetTextHeight", {}}});
    return form;
}

const ClassInfo *controlClass(const std::string &name)
{
    for (const ClassInfo &info : controls()) {
        if (info.name == name)
            return &info;
    }
    return nullptr;
}

bool colourByName(const std::string &name, Rgb *rgb)
{
    static const std::array<std::pair<const char *, Rgb>, 16> colours{{
        {"clBlack", {0, 0, 0}},       {"clMaroon", {128, 0, 0}},   {"clGreen", {0, 128, 0}},
        {"clOlive", {128, 128, 0}},   {"clNavy", {0, 0, 128}},     {"clPurple", {128, 0, 128}},
        {"clTeal", {0, 128, 128}},    {"clGray", {128, 128, 128}}, {"clSilver", {192, 192, 192}},
        {"clRed", {255, 0, 0}},       {"clLime", {0, 255, 0}},     {"clYellow", {255, 255, 0}},
        {"clBlue", {0, 0, 255}},      {"clFuchsia", {255, 0, 255}}, {"clAqua", {0, 255, 255}},
        {"clWhite", {255, 255, 255}},
    }};
    for (const auto &[known, value] : colours) {
        if (name == known) {
            *rgb = value;
            return true;
        }
    }
    return false;
}

bool isFontStyle(const std::string &name)
{
    return name == "fsBold" || name == "fsItalic" || name == "fsUnderline" || name == "fsStrikeOut";
}

} // namespace formgen
