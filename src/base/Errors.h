#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/CallStack.h"

namespace Engine {

/// The root of every error that the engine and the framework raise.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;

  /// Where the error was raised.
  const CallStack& Trace() const { return trace_; }

 private:
  CallStack trace_ = CallStack::Here();
};

#define RQ_DECLARE_ERROR(Name, Base) \
  class Name : public Base {         \
   public:                           \
    using Base::Base;                \
  }

RQ_DECLARE_ERROR(ArgumentError, Error);
/// The message is the argument's name.
RQ_DECLARE_ERROR(ArgumentNullError, ArgumentError);
/// An argument or an index lies outside what is allowed.
RQ_DECLARE_ERROR(OutOfRangeError, ArgumentError);
/// A null or destroyed handle, or an empty callback, was used.
RQ_DECLARE_ERROR(NullReferenceError, Error);
RQ_DECLARE_ERROR(InvalidCastError, Error);
RQ_DECLARE_ERROR(InvalidOperationError, Error);
RQ_DECLARE_ERROR(NotSupportedError, Error);
RQ_DECLARE_ERROR(KeyNotFoundError, Error);
/// A class, method or field that was asked for by name does not exist.
RQ_DECLARE_ERROR(MissingMemberError, Error);
/// Text or bytes do not have the form that their reader expects.
RQ_DECLARE_ERROR(FormatError, Error);
RQ_DECLARE_ERROR(OverflowError, Error);
RQ_DECLARE_ERROR(IOError, Error);
RQ_DECLARE_ERROR(FileNotFoundError, IOError);
RQ_DECLARE_ERROR(EndOfStreamError, IOError);

/// The error's class and message, as in "ArgumentError: the key is taken".
std::string Describe(const std::exception& error);

/// The calls that led to an `Error`. Other exceptions keep none, so for them it is the calls that led here.
std::string StackTraceOf(const std::exception& error);

/// The message of the exception being handled, whatever was thrown. Call it inside a `catch`.
std::string CurrentErrorMessage();

/// A C++ class's name as the framework writes it: "RQFrame.Timer" for `RQFrame::Timer`.
std::string DottedName(const std::type_info& type);

}  // namespace Engine
