// SPDX-License-Identifier: Apache-2.0
#pragma once
// Not compiled: the include check of the engine is run on this file to show that it names
// each kind of offence it looks for.
#include <QtGui/QColor>
#include <QWidget>
#include <QString>
#include "Application.h"
#include "engine/time/DateTime.h"
