#include "FormFile.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace formgen {

FormError::FormError(std::string file, int line, const std::string &message)
    : std::runtime_error(message), m_file(std::move(file)), m_line(line)
{
}

std::string FormError::where() const
{
    return m_file + ":" + std::to_string(m_line) + ": " + what();
}

const Property *Object::find(const std::string &key) const
{
    for (const Property &property : properties) {
        if (property.key == key)
            return &property;
    }
    return nullptr;
}

namespace {

bool isNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// One line, read from left to right.
class Line
{
public:
    Line(const std::string &text, const std::string &file, int number)
        : m_text(text), m_file(file), m_number(number)
    {
    }

    [[noreturn]] void fail(const std::string &message) const
    {
        throw FormError(m_file, m_number, message);
    }

    void skipSpace()
    {
        while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t'))
            ++m_pos;
    }
    bool atEnd()
    {
        skipSpace();
        return m_pos >= m_text.size();
    }
    bool take(char c)
    {
        skipSpace();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    void expect(char c, const char *what)
    {
        if (!take(c))
            fail(std::string("expected ") + what);
    }
    std::string name(const char *what)
    {
        skipSpace();
        if (m_pos >= m_text.size() || !isNameStart(m_text[m_pos]))
            fail(std::string("expected ") + what);
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() && isNameChar(m_text[m_pos]))
            ++m_pos;
        return m_text.substr(start, m_pos - start);
    }
    // A name with dots: Font.Height
    std::string key()
    {
        std::string result = name("a property name");
        while (m_pos < m_text.size() && m_text[m_pos] == '.') {
            ++m_pos;
            result += '.' + name("a property name after the dot");
        }
        return result;
    }
    Value value()
    {
        skipSpace();
        if (m_pos >= m_text.size())
            fail("expected a value after =");
        Value v;
        const char c = m_text[m_pos];
        if (c == '"') {
            v.kind = Value::Text;
            v.text = text();
        } else if (c == '[') {
            ++m_pos;
            v.kind = Value::Set;
            if (!take(']')) {
                do
                    v.names.push_back(name("a name in the set"));
                while (take(','));
                expect(']', "] or , in the set");
            }
        } else if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
            v.kind = Value::Number;
            v.number = number();
        } else if (isNameStart(c)) {
            v.kind = Value::Name;
            v.text = name("a value");
        } else {
            fail("expected a value: a number, a \"text\", a name or a [set]");
        }
        return v;
    }

private:
    long long number()
    {
        const std::size_t start = m_pos;
        if (m_text[m_pos] == '-')
            ++m_pos;
        if (m_pos >= m_text.size() || !std::isdigit(static_cast<unsigned char>(m_text[m_pos])))
            fail("expected digits after -");
        while (m_pos < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_pos])))
            ++m_pos;
        if (m_pos < m_text.size() && isNameChar(m_text[m_pos]))
            fail("a number must be whole and written in decimal digits");
        const std::string digits = m_text.substr(start, m_pos - start);
        if (digits.size() > 10)
            fail("number out of range: " + digits);
        return std::stoll(digits);
    }
    std::string text()
    {
        ++m_pos; // the opening quote
        std::string result;
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos++];
            if (c == '"')
                return result;
            if (c == '\\') {
                if (m_pos >= m_text.size() || (m_text[m_pos] != '"' && m_text[m_pos] != '\\'))
                    fail("only \\\" and \\\\ may follow a backslash in a text");
                result += m_text[m_pos++];
            } else {
                result += c;
            }
        }
        fail("the text has no closing \"");
    }

    const std::string &m_text;
    const std::string &m_file;
    int m_number;
    std::size_t m_pos = 0;
};

} // namespace

Form parseForm(const std::string &text, const std::string &file)
{
    Form form;
    form.file = file;
    std::vector<Object *> open;
    // A byte-order mark, as some editors write one, is not part of the first line.
    std::istringstream in(text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        Line line(raw, file, number);
        if (line.atEnd() || line.take('#'))
            continue;
        const std::string word = line.key();
        if (word == "object") {
            auto object = std::make_unique<Object>();
            object->line = number;
            object->name = line.name("the object's name after \"object\"");
            line.expect(':', ": between the object's name and its class");
            object->className = line.name("the object's class after :");
            if (!line.atEnd())
                line.fail("unexpected text after the object's class");
            Object *added = object.get();
            if (open.empty()) {
                if (form.root)
                    line.fail("a second top-level object: the file describes one form");
                form.root = std::move(object);
            } else {
                open.back()->children.push_back(std::move(object));
            }
            open.push_back(added);
        } else if (word == "end") {
            if (!line.atEnd())
                line.fail("unexpected text after \"end\"");
            if (open.empty())
                line.fail("\"end\" without an open object");
            open.pop_back();
        } else {
            if (open.empty())
                line.fail("a property outside any object");
            line.expect('=', "= after the property name");
            Property property{word, line.value(), number};
            if (!line.atEnd())
                line.fail("unexpected text after the value");
            if (open.back()->find(word))
                line.fail("property " + word + " given twice");
            open.back()->properties.push_back(std::move(property));
        }
    }
    if (!open.empty())
        throw FormError(file, number, "object " + open.back()->name + " has no \"end\"");
    if (!form.root)
        throw FormError(file, number, "no object in the file");
    return form;
}

Form readForm(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw FormError(path, 0, "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return parseForm(text.str(), path);
}

} // namespace formgen
