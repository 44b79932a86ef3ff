#pragma once

// Ways to make file operations fail even for root, who may otherwise read
// and write any file whatever its mode. Linux only; each lasts for one scope.

#include <QtGlobal>

#include <csignal>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

// Drops the capabilities that let root ignore file modes from this
// thread's effective set, so that chmod counts again; they stay permitted
// and come back at the end of the scope.
class FileModesApply
{
public:
    FileModesApply() { m_changed = setOverrides(false); }
    ~FileModesApply()
    {
        if (m_changed)
            setOverrides(true);
    }
    FileModesApply(const FileModesApply &) = delete;
    FileModesApply &operator=(const FileModesApply &) = delete;

private:
    static bool setOverrides(bool on)
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
        if (syscall(SYS_capget, &header, data) != 0)
            return false;
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
            const quint32 bit = 1u << (cap % 32);
            if (on)
                data[cap / 32].effective |= bit & data[cap / 32].permitted;
            else
                data[cap / 32].effective &= ~bit;
        }
        return syscall(SYS_capset, &header, data) == 0;
    }

    bool m_changed = false;
};

// Every write to a regular file fails, as on a full disk, while it lasts.
// Nothing may be logged to a file meanwhile.
class FullDisk
{
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = m_saved;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = SIG_DFL;
};
