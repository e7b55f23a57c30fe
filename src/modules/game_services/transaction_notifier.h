// Tells subscribers about each command of a transaction that ended, then about the transaction.
// Chains are found by the type's number, and a notification runs over a snapshot of its chain, so
// subscribers may come and go meanwhile and a common notification allocates nothing.
#pragma once
#include <array>
#include <functional>
#include <vector>

#include "modules/game_models/command.h"

namespace zintra {

class TransactionNotifier {
 public:
  using CommandCallback = std::function<void(const Command&)>;
  using TransactionCallback = std::function<void(TransactionType)>;

  // The key identifies the subscription for removal; subscribing one key twice calls it twice.
  void SubscribeCommand(const void* key, CommandType type, CommandCallback callback);
  void SubscribeTransaction(const void* key, TransactionType type, TransactionCallback callback);
  bool UnsubscribeCommand(const void* key, CommandType type);  // the most recent entry of the key
  bool UnsubscribeTransaction(const void* key, TransactionType type);

  void InvokeCommand(const Command& command);
  void InvokeTransaction(TransactionType type);

 private:
  template <typename Arg>
  struct Chain {
    struct Entry {
      const void* key;
      std::function<void(Arg)> callback;
    };
    std::vector<Entry> entries, snapshot;
    int depth = 0;
    void Invoke(Arg value);
    bool Remove(const void* key);
  };
  std::array<Chain<const Command&>, 64> _commands;
  std::array<Chain<TransactionType>, 64> _transactions;
};

}  // namespace zintra
