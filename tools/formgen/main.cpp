// formgen: turns a form description into the C++ that builds the form.
//   formgen FORM OUTPUT.cpp HEADER [--pages TABLE]   writes the code; HEADER declares the class
//   formgen --query FORM OBJECT PROPERTY             prints one property's value
// A fault of the description is reported as FILE:LINE: message, and the status is 1.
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
    std::cerr << "usage: formgen FORM OUTPUT.cpp HEADER [--pages TABLE]\n"
                 "       formgen --query FORM OBJECT PROPERTY\n";
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    try {
        const std::string first = argc > 1 ? argv[1] : "";
        if (first == "--query") {
            if (argc != 5)
                return usage();
            const formgen::Form form = formgen::readForm(argv[2]);
            std::cout << formgen::propertyText(form, argv[3], argv[4]) << "\n";
            return 0;
        }
        if (argc != 4 && !(argc == 6 && std::string(argv[4]) == "--pages"))
            return usage();
        const formgen::Form form = formgen::readForm(argv[1]);
        const std::string code = formgen::formCode(form, argv[3]);
        if (argc == 6)
            formgen::checkPages(form, formgen::readPuzzleTable(readText(argv[5]), argv[5]),
                                argv[5]);
        std::ofstream out(argv[2], std::ios::binary);
        out << code;
        if (!out.flush()) {
            std::cerr << argv[2] << ": cannot be written\n";
            return 1;
        }
        return 0;
    } catch (const formgen::FormError &error) {
        std::cerr << error.where() << "\n";
        return 1;
    }
}
