/*
 * Bind-mounts a host path over another with mount(2), and detaches it when the object is
 * destroyed.
 */
#include "tests/support/bind_mount.h"

#include <sys/mount.h>

namespace test {

BindMount::BindMount(const std::string& source, const std::string& target)
    : target_(target),
      mounted_(mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) == 0) {}

BindMount::~BindMount() {
  if (mounted_) umount2(target_.c_str(), MNT_DETACH);
}

}  // namespace test
