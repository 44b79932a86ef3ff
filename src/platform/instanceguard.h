#pragma once

#include "platform.h"

#include <QLockFile>

#include <memory>

namespace platform {

// A per-user lock file in the runtime folder. A lock left by a copy that
// died is recognised by its dead process id and taken over.
class QtInstanceGuard final : public InstanceGuard
{
public:
    explicit QtInstanceGuard(QString lockPath = defaultLockPath());
    bool acquire() override;
    void release() override;

    [[nodiscard]] static QString defaultLockPath();

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace platform
