/*
 * Forks the test process, runs the work in the child, and turns the child's exit status into an
 * expectation in the parent.
 */
#include "support/OwnProcess.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace Testing {

void InOwnProcess(const std::function<void()>& work) {
  std::fflush(nullptr);  // or both processes would print what is buffered
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    EXPECT_NO_THROW(work());
    // Ends the child here, so that it never returns into the test runner it was copied with.
    std::exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_EQ(status, 0) << "a start of the application failed";
}

}  // namespace Testing
