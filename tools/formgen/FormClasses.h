// The classes that a form description may use, with their properties: what kind of value each
// takes and how the generated code sets it.
#pragma once

#include <string>
#include <vector>

namespace formgen {

enum class Kind {
    Number,    // SetX(42)
    Text,      // SetX(u"...")
    Picture,   // a picture by name: SetPicture(u"background")
    Choice,    // one of `choices`, set as Class::choice
    Bounds,    // Left, Top, Width, Height: all four together, in one SetBounds
    Font,      // Font.Name, Font.Height, Font.Color, Font.Style: together, in one SetFont
    Event,     // the name of a handler method of the form's class
    Page,      // a page of this control, set once its pages exist
};

struct PropertyInfo {
    std::string key;
    Kind kind;
    std::string setter;               // or the event member
    std::vector<std::string> choices; // Kind::Choice
};

struct ClassInfo {
    std::string name;
    std::string parent; // the one class it must sit in, if any
    std::vector<PropertyInfo> properties;

    const PropertyInfo *find(const std::string &key) const;
};

// The class of the form itself (its properties, whatever the form's own class is called), and
// the classes of controls; nullptr for an unknown one.
const ClassInfo &formClass();
const ClassInfo *controlClass(const std::string &name);

// A colour by its name, as red, green, blue; false for an unknown name.
struct Rgb {
    int red, green, blue;
};
bool colourByName(const std::string &name, Rgb *rgb);

// The font styles a set may hold.
bool isFontStyle(const std::string &name);

} // namespace formgen
