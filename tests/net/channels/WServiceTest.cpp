#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <fstream>

#include "net/channels/WService.h"
#include "support/OwnProcess.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::HasSubstr;

/// Takes from this process the right to listen on ports below the system's unprivileged start, which root has.
void GiveUpPrivilegedPorts() {
  __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
  ASSERT_EQ(syscall(SYS_capget, &header, data), 0);
  data[CAP_TO_INDEX(CAP_NET_BIND_SERVICE)].effective &= ~CAP_TO_MASK(CAP_NET_BIND_SERVICE);
  ASSERT_EQ(syscall(SYS_capset, &header, data), 0);
}

TEST(WServiceTest, ADeniedPortTellsTheOperatorWhatToDo) {
  int lowest = 0;
  std::ifstream("/proc/sys/net/ipv4/ip_unprivileged_port_start") >> lowest;
  if (lowest <= 1) GTEST_SKIP() << "every port may be listened on here";
  InOwnProcess([] {
    GiveUpPrivilegedPorts();
    const auto listen = [] { New<WService>(std::vector<std::string>{"http://127.0.0.1:1/"}, [](const auto&) {}); };
    EXPECT_THAT(listen,
                testing::ThrowsMessage<ListenerAccessDeniedError>(AllOf(HasSubstr("port 1"), HasSubstr("8080"))));
  });
}

}  // namespace
}  // namespace RQFrame
