# Read by ctest once it has listed the tests. The tour plays in real time, and a busy machine stretches that.
list(FILTER e2e_tests_TESTS INCLUDE REGEX "^Tour\\.")
if(e2e_tests_TESTS)
  set_tests_properties(${e2e_tests_TESTS} PROPERTIES TIMEOUT 420)
endif()
