// The controls' events and their types (Events.h), with Qt's object as the sender.
#pragma once

#include <QObject>

using TObject = QObject;

#include "Events.h"
