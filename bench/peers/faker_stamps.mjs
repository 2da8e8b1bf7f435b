// SPDX-License-Identifier: Apache-2.0
// What a JavaScript user writes today for increasing stamps: faker-js draws each stamp
// between the previous one plus the minimum and plus the maximum gap, printed as ISO 8601
// lines. It keeps no daily window of hours; faker-js has nothing for one.
//
//   node faker_stamps.mjs COUNT MIN MAX SEED
//
// The lines are written in blocks: a write per line would time Node's stream, not faker-js.
import { faker } from '@faker-js/faker';

const args = process.argv.slice(2).map(Number);
if (args.length !== 4 || !args.every(Number.isSafeInteger)) {
  console.error('usage: node faker_stamps.mjs COUNT MIN MAX SEED');
  process.exit(2);
}
const [count, minGap, maxGap, seed] = args;
if (count < 0 || minGap < 0 || minGap > maxGap) {
  console.error('faker_stamps.mjs: COUNT >= 0 and 0 <= MIN <= MAX');
  process.exit(2);
}

// A reader that stops early (| head) ends the run quietly.
process.stdout.on('error', (error) => {
  if (error.code !== 'EPIPE') throw error;
  process.exit(0);
});

faker.seed(seed);
const minute = 60_000;
let stamp = Date.UTC(2050, 0, 1);
let block = [];
for (let i = 0; i < count; i++) {
  const next = faker.date.between({ from: stamp + minGap * minute, to: stamp + maxGap * minute });
  // Whole seconds, as printed, so that the next gap counts from the stamp shown.
  stamp = Math.floor(next.getTime() / 1000) * 1000;
  block.push(new Date(stamp).toISOString().slice(0, 19));
  if (block.length === 4096 || i === count - 1) {
    block.push('');
    process.stdout.write(block.join('\n'));
    block = [];
  }
}
