// formgen: turns a form description into the C++ that builds the form.
//   formgen FORM OUTPUT.cpp HEADER [--members MEMBERS.h] [--pages TABLE]
//       writes the constructor into OUTPUT.cpp (HEADER declares the class), the class's fields
//       and handler declarations into MEMBERS.h, and checks the pages against the puzzle table
//   formgen --query FORM OBJECT PROPERTY    prints one property's value
//   formgen --query FORM OBJECT.PROPERTY    the same: Label1.Font.Color
//   OBJECT may be PARENT/CLASS, the one control of that class in PARENT: TabSheet6/TImage
//   formgen --tree PATTERN FORM OUTPUT      writes the tree that a screen reader should find,
//       PATTERN's rows made concrete for every page of FORM (AccessibleTree.h)
// A fault of the description is reported as FILE:LINE: message, and the status is 1.
#include "AccessibleTree.h"
#include "FormCode.h"
#include "PageCheck.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

std::string readText(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw formgen::FormError(path, 0, "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int usage()
{
    std::cerr << "usage: formgen FORM OUTPUT.cpp HEADER [--members MEMBERS.h] [--pages TABLE]\n"
                 "       formgen --query FORM OBJECT PROPERTY\n"
                 "       formgen --query FORM OBJECT.PROPERTY\n"
                 "       formgen --tree PATTERN FORM OUTPUT\n";
    return 2;
}

bool writeText(const std::string &path, const std::string &text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (out.flush())
        return true;
    std::cerr << path << ": cannot be written\n";
    return false;
}

struct Options {
    std::string members; // --members
    std::string table;   // --pages
};

// The options after FORM OUTPUT.cpp HEADER; false for anything else.
bool readOptions(int argc, char **argv, Options *options)
{
    for (int i = 4; i < argc; i += 2) {
        const std::string option = argv[i];
        if (i + 1 >= argc)
            return false;
        if (option == "--members")
            options->members = argv[i + 1];
        else if (option == "--pages")
            options->table = argv[i + 1];
        else
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    try {
        const std::string first = argc > 1 ? argv[1] : "";
        if (first == "--query") {
            std::string object = argc > 3 ? argv[3] : "";
            std::string key = argc > 4 ? argv[4] : "";
            if (argc == 4 && object.find('.') != std::string::npos) {
                key = object.substr(object.find('.') + 1);
                object.resize(object.find('.'));
            } else if (argc != 5) {
                return usage();
            }
            const formgen::Form form = formgen::readForm(argv[2]);
            std::cout << formgen::propertyText(form, object, key) << "\n";
            return 0;
        }
        if (first == "--tree") {
            if (argc != 5)
                return usage();
            const std::string tree =
                formgen::accessibleTree(formgen::readForm(argv[3]), readText(argv[2]), argv[2]);
            return writeText(argv[4], tree) ? 0 : 1;
        }
        Options options;
        if (argc < 4 || !readOptions(argc, argv, &options))
            return usage();
        const formgen::Form form = formgen::readForm(argv[1]);
        const std::string code = formgen::formCode(form, argv[3]);
        const std::string members = options.members.empty() ? "" : formgen::membersCode(form);
        if (!options.table.empty())
            formgen::checkPages(form, formgen::readPuzzleTable(readText(options.table), options.table),
                                options.table);
        if (!writeText(argv[2], code))
            return 1;
        return options.members.empty() || writeText(options.members, members) ? 0 : 1;
    } catch (const formgen::FormError &error) {
        std::cerr << error.where() << "\n";
        return 1;
    }
}
