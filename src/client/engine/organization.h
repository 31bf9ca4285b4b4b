#pragma once

#include "classroomconfig.h"

#include <QMap>
#include <QString>

#include <utility>

// The school's configuration of this classroom: which buttons and tools the
// organisation allows.
class Organization final : public ClassroomConfig
{
    Q_OBJECT
    Q_DISABLE_COPY(Organization)
public:
    explicit Organization(QObject* parent = nullptr);
    ~Organization() override;

    // The stored switch for key.first, else fallback.
    bool configEnabled(const std::pair<QString, bool>& key, bool fallback) const;
    QMap<QString, bool> getMiniToolsEnableInfo() const;
    bool kickoutStudentEnabled() const;
};
