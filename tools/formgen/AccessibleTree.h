// The tree that a screen reader should find on the form, made from a pattern and the form.
//
// The pattern is tab-separated, one object a line: page, control, role, name. A row whose page
// is "-" lies on the window and is copied as it stands. A row whose page is "*" stands for every
// page of the form's page control: its control is "tab" (the page's button in the row of page
// buttons) or a class, and it gives the role and the name of each control of that class that
// lies on a page (the page's TTabSheet included). In a page row, {caption} is the page's caption.
// Blank lines and lines starting with # are skipped.
//
// The tree written has the same columns, with the page's caption and the control's name in
// place of "*" and the class: the window's rows, then page by page its tab, its sheet and the
// controls on it in the form's order.
#pragma once

#include "FormFile.h"

#include <string>

namespace formgen {

// Throws FormError at a pattern row that does not read, at a control on a page whose class no
// row gives, and at a class row that no control on any page matches.
std::string accessibleTree(const Form &form, const std::string &pattern, const std::string &file);

} // namespace formgen
