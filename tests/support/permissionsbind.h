#pragma once

// Permissions are no bar to the super-user (in a container, say): while it lives, this takes
// from the process the power to override them, which it keeps, to give back at the end.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class PermissionsBind
{
public:
    PermissionsBind()
    {
        if (!capget(&header, saved))
            return;
        __user_cap_data_struct bound[2] = {saved[0], saved[1]};
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            bound[capability / 32].effective &= ~(1u << capability % 32);
        changed = capset(&header, bound);
    }
    ~PermissionsBind()
    {
        if (changed)
            capset(&header, saved);
    }
    PermissionsBind(const PermissionsBind &) = delete;
    PermissionsBind &operator=(const PermissionsBind &) = delete;

private:
    static bool capget(__user_cap_header_struct *header, __user_cap_data_struct *data)
    {
        return syscall(SYS_capget, header, data) == 0;
    }
    static bool capset(__user_cap_header_struct *header, __user_cap_data_struct *data)
    {
        return syscall(SYS_capset, header, data) == 0;
    }

    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved[2]{};
    bool changed = false;
};
