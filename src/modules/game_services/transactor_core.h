// The one runner of change: a transaction of one type at a time, its commands buffered, applied in
// order when it ends and then announced, each command and then the transaction.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "modules/game_models/command.h"
#include "modules/game_services/transaction_notifier.h"

namespace zintra {

class ICommandApplier {
 public:
  virtual ~ICommandApplier() = default;
  virtual void Apply(const Command& command) = 0;
};

class ITransactor {
 public:
  virtual ~ITransactor() = default;
  virtual bool IsRunning() const = 0;
  virtual bool TryGetCommand(CommandType type, Command& found) const = 0;
  virtual void AddCommand(const Command& command) = 0;
  virtual bool Begin(TransactionType type) = 0;
  virtual void End() = 0;
  virtual void Apply() = 0;
};

class TransactorCore final : public ITransactor {
 public:
  TransactorCore(std::shared_ptr<ICommandApplier> applier, std::shared_ptr<TransactionNotifier> notifier);
  bool IsRunning() const override { return _open.has_value(); }
  bool TryGetCommand(CommandType type, Command& found) const override;
  // Outside a transaction a command would ride along with whichever one ends next: it is dropped.
  void AddCommand(const Command& command) override;
  bool Begin(TransactionType type) override;
  // An applier that throws closes the transaction unannounced, so later ones are not refused.
  void End() override;
  void Apply() override;

 private:
  std::shared_ptr<ICommandApplier> _applier;
  std::shared_ptr<TransactionNotifier> _notifier;
  std::vector<Command> _buffer;
  std::optional<TransactionType> _open;
  bool _isApplied = false;
};

struct TransactorUtils {
  static Command GetCommand(const ITransactor& transactor, CommandType type);  // throws when missing
};

}  // namespace zintra
