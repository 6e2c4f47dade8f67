#include "ConversionJob.h"

tavrel::ConversionResult runConversionEngine(const ConversionJob& job,
                                             std::shared_ptr<tavrel::ConversionControl> control,
                                             const std::function<void(double)>& progress,
                                             tavrel::CancellationToken token)
{
    return tavrel::AudioConversion::convert(job.input, job.output, job.quality, std::move(control), job.noiseReduction,
                                            job.voiceEnhancement, job.plan ? &*job.plan : nullptr, progress,
                                            std::move(token));
}
