// The C++ that builds a form from its description: the constructor of the form's class. It sets
// the form's own properties, makes each control in the order of the file (which is also the
// order of Tab between them), sets its properties, fills the form's field of the control's name
// and binds its events to the form's handler methods by their names; last it lets the form scale
// itself to the screen (Loaded). Each statement carries the line of the file it comes from, so
// that the compiler's messages point into the description.
#pragma once

#include "FormFile.h"

#include <string>

namespace formgen {

// Checks the form against the classes it may use and writes its code; throws FormError.
// `header` is the unit's header that declares the form's class.
std::string formCode(const Form &form, const std::string &header);

// The members of the form's class that the description names: a field for each control, named
// after it, in the order of the file, then a declaration of each handler that an event is bound
// to. A fragment for the body of the class, which the unit's header includes there; the unit
// defines the handlers. Throws FormError for a handler bound to events of different kinds.
std::string membersCode(const Form &form);

// A property's value as a person reads it: a colour as rgb(r,g,b), a text as it is; for the
// tests that look at the window from outside. The object is named, or given as PARENT/CLASS: the
// one control of that class in PARENT. Throws FormError when there is no such property.
std::string propertyText(const Form &form, const std::string &objectName, const std::string &key);

} // namespace formgen
