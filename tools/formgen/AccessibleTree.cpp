#include "AccessibleTree.h"

#include <map>
#include <set>
#include <sstream>
#include <vector>

namespace formgen {

namespace {

struct Row {
    std::string page, control, role, name;
    int line = 0;
};

std::vector<std::string> fieldsOf(const std::string &line)
{
    std::vector<std::string> fields;
    for (std::size_t from = 0;;) {
        const std::size_t tab = line.find('\t', from);
        fields.push_back(line.substr(from, tab - from));
        if (tab == std::string::npos)
            return fields;
        from = tab + 1;
    }
}

std::vector<Row> readPattern(const std::string &text, const std::string &file)
{
    std::vector<Row> rows;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.front() == '#')
            continue;
        std::vector<std::string> fields = fieldsOf(line);
        if (fields.size() < 3 || fields.size() > 4 || fields[1].empty() || fields[2].empty())
            throw FormError(file, number, "a row that does not read as page, control, role[, name]");
        if (fields[0] != "-" && fields[0] != "*")
            throw FormError(file, number, "the page is \"" + fields[0] + "\", not - or *");
        fields.resize(4);
        rows.push_back({fields[0], fields[1], fields[2], fields[3], number});
    }
    return rows;
}

std::string captionOf(const Object &page)
{
    const Property *p = page.find("Caption");
    return p && p->value.kind == Value::Text ? p->value.text : std::string();
}

std::string substituted(std::string name, const std::string &caption)
{
    static const std::string key = "{caption}";
    for (std::size_t at = name.find(key); at != std::string::npos; at = name.find(key, at + caption.size()))
        name.replace(at, key.size(), caption);
    return name;
}

const Object *pageControl(const Object &o)
{
    if (o.className == "TPageControl")
        return &o;
    for (const auto &child : o.children) {
        if (const Object *found = pageControl(*child))
            return found;
    }
    return nullptr;
}

void write(std::ostringstream &out, const std::string &page, const std::string &control,
           const Row &row, const std::string &caption)
{
    out << page << '\t' << control << '\t' << row.role << '\t' << substituted(row.name, caption) << '\n';
}

} // namespace

std::string accessibleTree(const Form &form, const std::string &pattern, const std::string &file)
{
    const std::vector<Row> rows = readPattern(pattern, file);
    const Row *tab = nullptr;
    std::map<std::string, const Row *> byClass;
    std::ostringstream out;
    out << "# made by formgen from " << file << " and " << form.file << "\n"
        << "# page\tcontrol\trole\tname\n";
    for (const Row &row : rows) {
        if (row.page == "-")
            write(out, "-", row.control, row, "");
        else if (row.control == "tab")
            tab = &row;
        else if (!byClass.emplace(row.control, &row).second)
            throw FormError(file, row.line, "a second row for " + row.control);
    }
    const Object *control = pageControl(*form.root);
    if (!control && (tab || !byClass.empty()))
        throw FormError(file, 0, "page rows, but " + form.file + " has no TPageControl");

    std::set<std::string> matched;
    for (std::size_t i = 0; control && i < control->children.size(); ++i) {
        const Object &page = *control->children[i];
        const std::string caption = captionOf(page);
        if (tab)
            write(out, caption, "tab", *tab, caption);
        std::vector<const Object *> onPage = {&page};
        for (const auto &child : page.children)
            onPage.push_back(child.get());
        for (const Object *o : onPage) {
            const auto row = byClass.find(o->className);
            if (row == byClass.end())
                throw FormError(form.file, o->line, o->name + ": no row of " + file +
                                                        " gives the role of a " + o->className);
            matched.insert(o->className);
            write(out, caption, o->name, *row->second, caption);
        }
    }
    for (const auto &[className, row] : byClass) {
        if (!matched.count(className))
            throw FormError(file, row->line, "no " + className + " on any page of " + form.file);
    }
    return out.str();
}

} // namespace formgen
