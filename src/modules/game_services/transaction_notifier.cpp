/*
 * Keeps a list of callbacks for each command type and each transaction type and calls them in the
 * order they subscribed. Subscribing and unsubscribing edit entries, while Invoke walks a copy, so
 * a callback removed during a run is still called in that run. A callback that throws is logged
 * and the rest still run.
 */
#include "modules/game_services/transaction_notifier.h"

#include <exception>

#include "engine/core/log.h"

namespace zintra {

template <typename Arg>
void TransactionNotifier::Chain<Arg>::Invoke(Arg value) {
  // The outermost notification reuses the chain's own snapshot; a nested one takes a fresh copy.
  std::vector<Entry> nested;
  // A nested call must not overwrite snapshot, because the outer loop is still iterating over it.
  std::vector<Entry>& list = depth == 0 ? snapshot : nested;
  list = entries;
  ++depth;
  for (auto& entry : list) {
    try {
      entry.callback(value);
    } catch (...) {
      eng::LogError("[CallbackChain] 콜백을 호출하던 도중 예외가 발생했습니다: key={}", entry.key);
      eng::LogException("TransactionNotifier", std::current_exception());
    }
  }
  --depth;
  // Drops the copied callbacks and their captures but keeps the vector's capacity for the next
  // call.
  list.clear();
}

template <typename Arg>
bool TransactionNotifier::Chain<Arg>::Remove(const void* key) {
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    if (it->key == key) {
      // base() points one element past the match, hence next(it). With keys A, B, A, removing A
      // erases index 2.
      entries.erase(std::next(it).base());
      return true;
    }
  }
  eng::LogError("[CallbackChain] 주어진 키에 해당하는 콜백을 어떠한 방법으로도 찾을 수 없습니다: key={}",
                key);
  return false;
}

void TransactionNotifier::SubscribeCommand(const void* key, CommandType type, CommandCallback callback) {
  // at() throws for a type number of 64 or more, whereas the Invoke methods ignore one.
  _commands.at(std::size_t(type)).entries.push_back({key, std::move(callback)});
}

void TransactionNotifier::SubscribeTransaction(const void* key, TransactionType type,
                                               TransactionCallback callback) {
  _transactions.at(std::size_t(type)).entries.push_back({key, std::move(callback)});
}

bool TransactionNotifier::UnsubscribeCommand(const void* key, CommandType type) {
  auto& chain = _commands.at(std::size_t(type));
  // An empty chain gives false without the error that Remove would log.
  return !chain.entries.empty() && chain.Remove(key);
}

bool TransactionNotifier::UnsubscribeTransaction(const void* key, TransactionType type) {
  auto& chain = _transactions.at(std::size_t(type));
  return !chain.entries.empty() && chain.Remove(key);
}

void TransactionNotifier::InvokeCommand(const Command& command) {
  const auto i = std::size_t(command.Type);
  if (i < _commands.size() && !_commands[i].entries.empty()) _commands[i].Invoke(command);
}

void TransactionNotifier::InvokeTransaction(TransactionType type) {
  const auto i = std::size_t(type);
  if (i < _transactions.size() && !_transactions[i].entries.empty()) _transactions[i].Invoke(type);
}

}  // namespace zintra
