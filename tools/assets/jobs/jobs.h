// The families of jobs. Each has a file in this folder and a line in AllJobs.
#pragma once

#include "content/fighters/cast.h"
#include "tools/assets/job.h"

namespace assets {

void AddAudioJobs(JobList& jobs);
void AddEffectJob(JobList& jobs);
void AddFighterJobs(JobList& jobs);
void AddFontJob(JobList& jobs);
void AddMovieJob(JobList& jobs);
void AddScreenJobs(JobList& jobs);
void AddStageJobs(JobList& jobs);

// The sources that decide how one fighter looks.
std::vector<std::string> FighterSources(const content::CastMember& member);

}  // namespace assets
