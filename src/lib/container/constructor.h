// The constructor hook: builds registered types by exact type before a type's own description is
// asked. Registrations are made at build time, in the type's own .cpp file:
//   static const wirra::RegisterConstructor<Saves> registered;
#pragma once
#include "lib/container/container.h"

namespace wirra {

class IConstructorHook {
 public:
  virtual ~IConstructorHook() = default;
  virtual bool TryCreateInstance(const TypeInfo& concrete, Container& container, const ArgumentArray& extra,
                                 Any& instance) = 0;
};

struct Constructor {
  // Process-wide; the project context installs the registered constructors before it installs anything.
  static void SetHook(IConstructorHook* hook);
  static IConstructorHook* Hook();
  // Builds through the hook, else through the type's described constructor; ConstructorError when
  // the type has none.
  static Any Instantiate(const TypeInfo& concrete, Container& container, const ArgumentArray& extra);
};

// The hook made of every RegisterConstructor in the program.
IConstructorHook& RegisteredConstructors();
void AddRegisteredConstructor(const TypeInfo& (*type)());

template <typename T>
struct RegisterConstructor {
  RegisterConstructor() { AddRegisteredConstructor(&TypeOf<T>); }
};

}  // namespace wirra
