// SPDX-License-Identifier: Apache-2.0
// The settings file's reading rules and its save, over the settings table.
#include "engine/settings/SettingsFile.h"

#include "engine/settings/IniValues.h"
#include "engine/settings/ZoneSetting.h"

#include <algorithm>

namespace horalog {

namespace {

// Positions and dates within the bounds their controls keep them in.
void BoundValues(SettingsValue &value) {
    const PositionField &minGap = FieldOf<PositionField>(&GeneratorInputs::minBetween);
    for (const Setting &setting : kSettings) {
        if (const auto *position = std::get_if<PositionField>(&setting.field); position && position != &minGap) {
            std::int16_t &held = position->field.Of(value);
            held = std::clamp(held, position->minimum, position->maximum);
        } else if (const auto *date = std::get_if<DateField>(&setting.field)) {
            value.*date->field =
                std::clamp<TDateTime>(value.*date->field, *EncodeDate(date->minimum), *EncodeDate(date->maximum));
        }
    }
    // The minimum gap is bounded by the maximum rather than by its spinner's own 100: it may
    // reach up to the maximum, never beyond.
    GeneratorInputs &gaps = value.generator;
    gaps.minBetween = std::max(gaps.minBetween, minGap.minimum);
    if (!GapsInOrder(gaps))
        gaps.minBetween = gaps.maxBetween;
}

bool LastOfItsSection(std::size_t row) {
    return row + 1 == kSettings.size() || kSettings[row + 1].section != kSettings[row].section;
}

} // namespace

LoadedSettings LoadSettingsFile(const ProfileFile &file, const FormatSettings &settings) {
    LoadedSettings loaded{DefaultSettings(), std::nullopt};
    SettingsValue &value = loaded.value;
    for (const Setting &setting : kSettings) {
        const QLatin1StringView section = View(setting.section);
        const QLatin1StringView key = View(setting.key);
        std::visit(Overloaded{
                       [&](const FlagField &f) { f.field.Of(value) = ReadBool(file, section, key, f.defaultValue); },
                       [&](const DateField &f) {
                           // The error is reported, and loading goes on with the designed date rather
                           // than leaving every later row at its default.
                           try {
                               value.*f.field = ReadDate(file, section, key, DefaultSettings().*f.field, settings);
                           } catch (const ConversionError &e) {
                               loaded.startDateError = e;
                           }
                       },
                       [&](const PositionField &f) {
                           f.field.Of(value) =
                               static_cast<std::int16_t>(ReadInteger(file, section, key, f.defaultValue));
                       },
                       [&](const OptionField &f) {
                           if (ReadBool(file, section, key, f.defaultValue))
                               ClickOption(value.format, f.option);
                           else
                               value.format.SetChecked(f.option, false);
                       },
                       [&](const ElementField &f) {
                           value.format.line.*f.field =
                               std::clamp(ReadInteger(file, section, key, f.defaultValue), f.minimum, f.maximum);
                       },
                       [&](const TextField &f) {
                           value.format.line.*f.field =
                               file.ReadString(section, key, DefaultSettings().format.line.*f.field);
                       },
                   },
                   setting.field);
    }
    // Beside the rows: a key that a file without a zone part never holds.
    value.format.zonePart = ReadZonePart(file);
    BoundValues(value);
    return loaded;
}

void SaveSettingsFile(ProfileFile &file, const SettingsValue &value, const FormatSettings &settings,
                      const MoreSections &more) {
    // Every key goes into one replacement of the file: one sync to disk instead of one per
    // key, and a save that fails leaves the file as it was rather than half written.
    file.BeginBatch();
    for (std::size_t row = 0; row < kSettings.size(); ++row) {
        const Setting &setting = kSettings[row];
        const QLatin1StringView section = View(setting.section);
        const QLatin1StringView key = View(setting.key);
        std::visit(Overloaded{
                       [&](const FlagField &f) { WriteBool(file, section, key, f.field.Of(value)); },
                       [&](const DateField &f) { WriteDate(file, section, key, value.*f.field, settings); },
                       [&](const PositionField &f) { WriteInteger(file, section, key, f.field.Of(value)); },
                       [&](const OptionField &f) { WriteBool(file, section, key, value.format.IsChecked(f.option)); },
                       [&](const ElementField &f) { WriteInteger(file, section, key, value.format.line.*f.field); },
                       [&](const TextField &f) { WriteText(file, section, key, value.format.line.*f.field); },
                   },
                   setting.field);
        if (setting.section == kSectionSettings && LastOfItsSection(row))
            for (std::string_view obsolete : kObsoleteSettingsKeys)
                file.DeleteKey(View(kSectionSettings), View(obsolete));
    }
    SaveZonePart(file, value.format.zonePart);
    if (more)
        more(file);
    file.CommitBatch();
}

} // namespace horalog
