// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/RegistrySettings.h"

#include "settings/SettingsStore.h"
#include "util/Errors.h"
#include "util/TextFields.h"

#include <QSettings>
#include <cstring>
#include <memory>
#include <optional>

namespace {

std::unique_ptr<QSettings> ApplicationKey(const QString& organisation, const QString& appName)
{
    auto settings =
        std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, organisation, appName);
    // Only the user's own settings: not the system-wide files nor the
    // organisation's common one.
    settings->setFallbacksEnabled(false);
    return settings;
}

// The text of a stored value as the registry would give it: strings as they
// are, integers in decimal, 8 raw bytes as a double; other kinds and empty
// values are skipped.
std::optional<QString> TexteValeur(const QVariant& value)
{
    QString text;
    // Strings and the four integer kinds all go through toString, integers giving decimal text.
    switch (value.typeId()) {
    case QMetaType::QString:
        text = value.toString();
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        text = value.toString();
        break;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // Only exactly eight bytes are read, copied into a double in the machine's byte order;
        // longer or shorter arrays are skipped.
        if (bytes.size() != sizeof(double))
            return std::nullopt;
        double number = 0;
        std::memcpy(&number, bytes.constData(), sizeof number);
        text = TexteReel(number);
        break;
    }
    default:
        return std::nullopt;
    }
    // Empty text is never stored, so an empty value reads as absent.
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

void LireValeurs(QSettings& key, const QString& prefix, SettingsStore& store)
{
    // childKeys lists only the values of the current group, not those of its subgroups.
    for (const QString& name : key.childKeys())
        if (const std::optional<QString> text = TexteValeur(key.value(name)))
            store.setValue(prefix + name, *text);
}

} // namespace

void LireRegistre(const QString& appName, const QString& configKey, SettingsStore& store)
{
    std::unique_ptr<QSettings> key = ApplicationKey(kOrganisation, appName);
    // allKeys is empty only when nothing at all is stored under Vok for the application, at any
    // depth.
    if (key->allKeys().isEmpty())
        key = ApplicationKey(kOrganisationPrecedente, appName);
    // The configuration group is entered only when it exists; otherwise the values and subgroups
    // of the application key itself are read.
    if (!configKey.isEmpty() && key->childGroups().contains(configKey))
        key->beginGroup(configKey);

    LireValeurs(*key, QString(), store);
    for (const QString& subkey : key->childGroups()) {
        key->beginGroup(subkey);
        // A value "Left" in group "Main" enters the store as "Main", TAB, "Left"; groups below
        // that level are not read.
        LireValeurs(*key, subkey + kTab, store);
        key->endGroup();
    }
}

void EcrireRegistre(const QString& appName, const QString& configKey, const SettingsStore& store)
{
    std::unique_ptr<QSettings> key = ApplicationKey(kOrganisation, appName);
    const auto failure = [&key](const QString& reason) {
        return EInOutError(
            QStringLiteral("Impossible d'enregistrer les réglages dans \"%1\" : %2").arg(key->fileName(), reason));
    };
    // An unwritable store is refused before any value is set.
    if (!key->isWritable())
        throw failure(QStringLiteral("accès refusé"));

    const QString base = configKey.isEmpty() ? QString() : configKey + u'/';
    for (const auto& [entry, value] : store.entries()) {
        // The entry is split at its first TAB: "Main", TAB, "Left" with key "CONFIG_2" is written
        // to "CONFIG_2/Main/Left", and with an empty key to "Main/Left".
        const qsizetype tab = entry.indexOf(kTab);
        // A value found directly under the configuration key goes back there.
        if (tab < 0) {
            key->setValue(base + entry, value);
            continue;
        }
        const QString subkey = entry.left(tab);
        const QString name = entry.mid(tab + 1);
        // A nameless value has no place among named ones.
        if (name.isEmpty())
            continue;
        // An entry starting with TAB has an empty subkey, so its value goes straight under the
        // base.
        key->setValue(base + (subkey.isEmpty() ? name : subkey + u'/' + name), value);
    }
    // Write errors show in status only after sync has flushed the changes.
    key->sync();
    switch (key->status()) {
    case QSettings::NoError:
        return;
    case QSettings::AccessError:
        throw failure(QStringLiteral("accès refusé"));
    case QSettings::FormatError:
        throw failure(QStringLiteral("le fichier existant est illisible"));
    }
}
