// A form description as read from its file: nested objects, each with its properties in the
// order written, and where in the file each of them stands.
//
//   object Form1: TForm1
//     Caption = "Form1"
//     Font.Style = [fsBold, fsItalic]
//     object Image1: TImage
//       OnClick = Image1Click
//     end
//   end
//
// A value is a whole number, a "text" in double quotes (\" and \\ inside), a name, or a set of
// names in brackets. Blank lines and lines starting with # are skipped. The text is UTF-8; lines
// may end in CR LF.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace formgen {

// A fault of the file, with its place.
class FormError : public std::runtime_error
{
public:
    FormError(std::string file, int line, const std::string &message);
    const std::string &file() const { return m_file; }
    int line() const { return m_line; }
    // "file:line: message"
    std::string where() const;

private:
    std::string m_file;
    int m_line;
};

struct Value {
    enum Kind { Number, Text, Name, Set };
    Kind kind = Number;
    long long number = 0;
    std::string text;               // Text (UTF-8) or Name
    std::vector<std::string> names; // Set
};

struct Property {
    std::string key; // "Caption", "Font.Height"
    Value value;
    int line = 0;
};

struct Object {
    std::string name;
    std::string className;
    int line = 0;
    std::vector<Property> properties;
    std::vector<std::unique_ptr<Object>> children;

    const Property *find(const std::string &key) const;
};

struct Form {
    std::string file;
    std::unique_ptr<Object> root;
};

// Reads a form description; throws FormError at the first fault.
Form parseForm(const std::string &text, const std::string &file);
Form readForm(const std::string &path);

} // namespace formgen
