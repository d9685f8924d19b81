// The site in Chromium, as a touch phone. Tests see only what any page shows: its storage, console and pixels.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {readFile} from 'node:fs/promises';
import {createServer} from 'node:http';
import {chromium} from 'playwright-core';

const site = new URL('../../build/web/site/', import.meta.url);
const types = {html: 'text/html', js: 'text/javascript', svg: 'image/svg+xml'};
const saveKey = 'kavren/save.json';
// Software rendering on a busy machine is slow.
const patience = 180_000;

export const pause = milliseconds => new Promise(resolve => setTimeout(resolve, milliseconds));

/** Repeats `step` until it gives something. */
export async function until(what, step) {
  for (const end = Date.now() + patience; Date.now() < end; await pause(100)) {
    const result = await step();
    if (result)
      return result;
  }
  throw new Error(`waited in vain for ${what}`);
}

export async function openBrowser() {
  const server = createServer(async (request, response) => {
    const name = request.url.slice(1) || 'index.html';
    const body = /^[\w.]+$/.test(name) && await readFile(new URL(name, site)).catch(() => null);
    const headers = {'Content-Type': types[name.split('.').pop()] ?? 'application/octet-stream'};
    response.writeHead(body ? 200 : 404, {...headers, 'Content-Length': body?.length ?? 0}).end(body || '');
  });
  await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM ?? execFileSync('sh', ['-c', 'command -v chromium']).toString().trim(),
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-quic'],
  });
  return {
    newPhone: async options => new Phone(await browser.newContext({
      viewport: {width: 390, height: 844}, isMobile: true, hasTouch: true, ...options,
    }), `http://127.0.0.1:${server.address().port}/`),
    close: async () => {
      await browser.close();
      server.close();
    },
  };
}

class Phone {
  lines = [];
  errors = [];

  constructor(context, address) {
    Object.assign(this, {context, address});
  }

  /** `prepare` runs in the page before its own scripts. */
  async open(prepare) {
    this.page = await this.context.newPage();
    this.page.setDefaultTimeout(patience);
    this.page.on('console', line => (line.type() === 'error' ? this.errors : this.lines).push(line.text()));
    this.page.on('pageerror', error => this.errors.push(error.message));
    this.page.on('request', request => request.url().startsWith(this.address) || this.errors.push(request.url()));
    this.devTools = await this.context.newCDPSession(this.page);
    if (prepare)
      await this.page.addInitScript(prepare);
    await this.page.goto(this.address);
  }

  logged(text) {
    return this.lines.some(line => line.includes(text));
  }

  async waitForMenu() {
    await until('the menu', () => {
      assert.deepEqual(this.errors, []);
      return this.logged('loadResourceFinish');
    });
    await this.frames(10);
  }

  /** Each of the page's frames runs at least one of the game's. */
  frames(count) {
    return this.page.evaluate(async left => {
      while (left-- > 0)
        await new Promise(requestAnimationFrame);
    }, count);
  }

  /** `type` is start, move, end or cancel; each finger is `[id, x, y]`. */
  touch(type, ...fingers) {
    return this.devTools.send('Input.dispatchTouchEvent', {
      type: `touch${type[0].toUpperCase()}${type.slice(1)}`,
      touchPoints: fingers.map(([id, x, y]) => ({id, x, y})),
    });
  }

  async tap(x, y) {
    await this.touch('start', [0, x, y]);
    await this.touch('end');
    await this.frames(3);
  }

  async save() {
    return JSON.parse(await this.page.evaluate(key => localStorage.getItem(key), saveKey));
  }

  async setHidden(hidden) {
    await this.page.evaluate(value => {
      Object.defineProperty(document, 'hidden', {value, configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  }

  /** Also left beside the site, for a person to look at. */
  screenshot(name) {
    return this.page.screenshot({path: new URL(`../${name}.png`, site).pathname});
  }
}
