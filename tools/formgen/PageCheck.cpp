#include "PageCheck.h"

#include <functional>
#include <regex>
#include <sstream>
#include <utility>

namespace formgen {

std::vector<PuzzleRow> readPuzzleTable(const std::string &text, const std::string &file)
{
    static const std::regex row(
        R"re(^REBUS_PUZZLE\(\s*(\d+)\s*,\s*u"([^"]*)"\s*,\s*u"[^"]*"\s*,)re"
        R"re(\s*\w+\s*,\s*(\w+)\s*,.*\)\s*$)re");
    std::vector<PuzzleRow> rows;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.starts_with("REBUS_PUZZLE("))
            continue;
        std::smatch m;
        if (!std::regex_match(line, m, row))
            throw FormError(file, number, "a puzzle row that does not read as REBUS_PUZZLE(number, "
                                          "u\"caption\", u\"answer\", wrong, picture, ...)");
        if (std::stoi(m[1]) != int(rows.size()) + 1)
            throw FormError(file, number, "puzzle " + m[1].str() + " out of order: expected " +
                                              std::to_string(rows.size() + 1));
        rows.push_back({number, m[2], m[3]});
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
