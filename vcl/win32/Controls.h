// The controls' events and their types (Events.h), with a sender of the layer's own.
#pragma once

class TObject {
public:
    virtual ~TObject() = default;
};

#include "Events.h"
