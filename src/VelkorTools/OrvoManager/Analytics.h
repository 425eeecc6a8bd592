#pragma once
// The game's analytics: level numbers turned into the names the analytics service expects, and each event
// handed to the service's SDK at the moment it is called.
#include <map>
#include <memory>
#include <string>

namespace VelkorTools::OrvoManager {

class Analytics {
 public:
  class LevelEvent {
   public:
    // One step inside a level ("Part_" + four digits).
    class StepEvent {
     public:
      StepEvent(LevelEvent& levelEvent, int index);
      const std::string& Index() const { return m_index; }
      void CustomEvent(const std::string& eventName) const;
      void CustomEvent(const std::string& eventName, float eventValue) const;
      void ProgressionStart();
      void ProgressionComplete();
      void ProgressionFailed();
      void ProgressionTime();
      void Reset() const;
      void Skip() const;

     private:
      std::string Prefix() const;
      LevelEvent& m_levelEvent;
      std::string m_index;
      float m_sessionPlaytimeStart = 0.0f;
    };

    LevelEvent(int index, const std::string& id);
    const std::string& Index() const { return m_index; }
    const std::string& Id() const { return m_id; }
    const std::string& IndexAndWorld() const { return m_indexAndWorld; }

    void SetWorld(int index);
    StepEvent& GetStep(int index);
    void CustomEvent(const std::string& eventName) const;
    void CustomEvent(const std::string& eventName, float eventValue) const;
    void ProgressionStart();
    void ProgressionComplete();
    void ProgressionFailed();
    void ProgressionTime();
    void Reset() const;
    void Skip() const;
    void Money(int value, int valueInWallet) const;
    void Score(int value) const;
    void Progression(int value) const;
    void PlayerPerformance(const std::string& name, int value) const;
    void PlayerPerformance(const std::string& name, float value) const;
    void PlayerPerformance(const std::string& name, const std::string& value) const;
    void IncrementalUpgrade(const std::string& name, int level) const;
    void IncrementalOfflineReward(int value) const;

   private:
    std::string m_index;
    std::string m_id;
    bool m_hasId = false;
    std::string m_world;
    std::string m_indexAndWorld;
    bool m_hasWorld = false;
    std::map<int, std::unique_ptr<StepEvent>> m_stepEvents;
    StepEvent* m_bStepEvent = nullptr;
    float m_sessionPlaytimeStart = 0.0f;
  };

  static void CustomEvent(const std::string& eventName);
  static void CustomEvent(const std::string& eventName, float eventValue);
  // The level event of that index, made with `id` on the first request and kept for the process.
  static LevelEvent& GetLevel(int index, const std::string& id);

  // "0007", "-0001", "12345": at least four digits, zero-padded, a minus sign first.
  static std::string FourDigits(int value);
  // The current session playtime (0 without the play-time clock).
  static float SessionPlaytime();
  // Forgets every level event (tests only: the cache lives as long as the process).
  static void ResetForTests();

 private:
  static std::map<int, std::unique_ptr<LevelEvent>>& LevelEvents();
};

}  // namespace VelkorTools::OrvoManager
