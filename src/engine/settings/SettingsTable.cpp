// SPDX-License-Identifier: Apache-2.0
// The designed defaults of the settings table as one value.
#include "engine/settings/SettingsTable.h"

namespace horalog {

namespace {

// Goes through the same rows as loading, so a new row gets its default here without further code.
// Options are set with SetChecked, not ClickOption, so no row unchecks another or disturbs the
// component order. The zone part has no row and keeps what FormatChoices starts with.
SettingsValue MakeDefaults() {
    SettingsValue value;
    for (const Setting &setting : kSettings) {
        std::visit(Overloaded{
                       [&](const FlagField &f) { f.field.Of(value) = f.defaultValue; },
                       [&](const DateField &f) { value.*f.field = *EncodeDate(f.defaultValue); },
                       [&](const PositionField &f) { f.field.Of(value) = f.defaultValue; },
                       [&](const OptionField &f) { value.format.SetChecked(f.option, f.defaultValue); },
                       [&](const ElementField &f) { value.format.line.*f.field = f.defaultValue; },
                       [&](const TextField &f) {
                           value.format.line.*f.field =
                               QString::fromUtf8(f.defaultValue.data(), static_cast<qsizetype>(f.defaultValue.size()));
                       },
                   },
                   setting.field);
    }
    return value;
}

} // namespace

// Built on the first call and shared afterwards, so loading can ask for it row by row.
const SettingsValue &DefaultSettings() {
    static const SettingsValue defaults = MakeDefaults();
    return defaults;
}

} // namespace horalog
