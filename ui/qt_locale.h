#pragma once

#include <QDate>
#include <QLocale>

#include "model/calculator_form.h"
#include "model/locale.h"

namespace orvane::ui {

// The program's number and date conventions taken from a Qt locale. A
// system that names no locale (C, POSIX) gets French: the program is made
// for French practitioners, and a decimal point there would make every
// comma they type unreadable.
Locale localeFrom(const QLocale& locale);

Date toDate(const QDate& date);

// Today's date from the system clock.
TodayFunction systemToday();

}  // namespace orvane::ui
