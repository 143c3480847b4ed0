#include "PageCheck.h"

#include <cctype>
#include <functional>
#include <sstream>
#include <string_view>
#include <utility>

namespace formgen {

namespace {

// Reads one row, REBUS_PUZZLE(number, u"caption", u"answer", wrong, picture, ...), from left to
// right; false where the line does not read so.
class RowReader {
public:
    explicit RowReader(std::string_view line) : rest(line) {}

    bool read(int &number, std::string &caption, std::string &picture)
    {
        std::string answer, wrong;
        return literal("REBUS_PUZZLE(") && digits(number) && comma() && text(caption) && comma() &&
               text(answer) && comma() && word(wrong) && comma() && word(picture) && comma() &&
               closed();
    }

private:
    std::string_view rest;

    void skipSpace()
    {
        while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front())))
            rest.remove_prefix(1);
    }
    bool literal(std::string_view what)
    {
        skipSpace();
        if (!rest.starts_with(what))
            return false;
        rest.remove_prefix(what.size());
        return true;
    }
    bool comma() { return literal(","); }
    // A run of characters that pass the test, at least one.
    template <typename Test> bool run(Test test, std::string &out)
    {
        skipSpace();
        std::size_t n = 0;
        while (n < rest.size() && test(static_cast<unsigned char>(rest[n])))
            ++n;
        out.assign(rest.substr(0, n));
        rest.remove_prefix(n);
        return n > 0;
    }
    bool digits(int &number)
    {
        std::string text;
        if (!run([](unsigned char c) { return std::isdigit(c) != 0; }, text) || text.size() > 9)
            return false;
        number = std::stoi(text);
        return true;
    }
    bool word(std::string &out)
    {
        return run([](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; }, out);
    }
    // u"..." with no quote inside.
    bool text(std::string &out)
    {
        if (!literal("u\""))
            return false;
        const std::size_t end = rest.find('"');
        if (end == std::string_view::npos)
            return false;
        out.assign(rest.substr(0, end));
        rest.remove_prefix(end + 1);
        return true;
    }
    // The remaining fields, whatever they are, up to the row's closing parenthesis.
    bool closed()
    {
        while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back())))
            rest.remove_suffix(1);
        return rest.ends_with(')');
    }
};

} // namespace

std::vector<PuzzleRow> readPuzzleTable(const std::string &text, const std::string &file)
{
    std::vector<PuzzleRow> rows;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.starts_with("REBUS_PUZZLE("))
            continue;
        int puzzle = 0;
        std::string caption, picture;
        if (!RowReader(line).read(puzzle, caption, picture))
            throw FormError(file, number, "a puzzle row that does not read as REBUS_PUZZLE(number, "
                                          "u\"caption\", u\"answer\", wrong, picture, ...)");
        if (puzzle != int(rows.size()) + 1)
            throw FormError(file, number, "puzzle " + std::to_string(puzzle) +
                                              " out of order: expected " +
                                              std::to_string(rows.size() + 1));
        rows.push_back({number, caption, picture});
    }
    if (rows.empty())
        throw FormError(file, number, "no puzzle rows");
    return rows;
}

namespace {

void collect(const Object &o, const std::string &className, std::vector<const Object *> &found)
{
    if (o.className == className)
        found.push_back(&o);
    for (const auto &child : o.children)
        collect(*child, className, found);
}

// A text's or a name's value; empty when not set.
std::string textOf(const Object &o, const std::string &key)
{
    const Property *p = o.find(key);
    return p && (p->value.kind == Value::Text || p->value.kind == Value::Name) ? p->value.text
                                                                              : std::string();
}

} // namespace

void checkPages(const Form &form, const std::vector<PuzzleRow> &rows, const std::string &table)
{
    std::vector<const Object *> controls;
    collect(*form.root, "TPageControl", controls);
    if (controls.size() != 1)
        throw FormError(form.file, form.root->line,
                        "the pages are checked against " + table + ", which needs one TPageControl"
                        " in the form, not " + std::to_string(controls.size()));
    const Object &control = *controls.front();
    const auto &pages = control.children;
    if (pages.size() != rows.size())
        throw FormError(form.file, control.line,
                        control.name + " has " + std::to_string(pages.size()) + " pages, " + table +
                            " " + std::to_string(rows.size()) + " puzzles");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Object &page = *pages[i];
        const PuzzleRow &row = rows[i];
        const std::string where = " (puzzle " + std::to_string(i + 1) + ", " + table + ":" +
                                  std::to_string(row.line) + ")";
        if (textOf(page, "Caption") != row.caption)
            throw FormError(form.file, page.line, page.name + ": the caption is \"" +
                                                      textOf(page, "Caption") + "\", not \"" +
                                                      row.caption + "\"" + where);
        std::vector<const Object *> images;
        collect(page, "TImage", images);
        bool shown = false;
        for (const Object *image : images)
            shown = shown || textOf(*image, "Picture") == row.picture;
        if (!shown)
            throw FormError(form.file, page.line,
                            page.name + ": no TImage shows the picture " + row.picture + where);
        // The answer check finds the page's answer box and verdict label by these names.
        for (const auto &[className, prefix] : {std::pair{"TEdit", "Edit"}, {"TLabel", "Label"}}) {
            const std::string name = prefix + std::to_string(i + 1);
            std::vector<const Object *> controls;
            collect(page, className, controls);
            bool found = false;
            for (const Object *control : controls)
                found = found || control->name == name;
            if (!found)
                throw FormError(form.file, page.line, page.name + ": no " + className + " " +
                                                          name + " on the page" + where);
        }
    }
}

} // namespace formgen
